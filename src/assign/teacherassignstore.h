#pragma once

#include <QList>
#include <QString>

#include "assign/schoolgradestore.h"
#include "store/dberror.h"

class Database;
struct AssignmentGrid;

// A basic assignment of a teacher, a line of the teacher's grid.
struct TeacherLine {
    qint64 id = 0;  // TEACHER_COURSE.ID: taking back deletes this row
    qint64 yearNo = 0;
    QString shortName;
    int section = 0;
    QString course;
    int count = 0;  // the course's COURSE_COUNT in the grade; 0 when the grade lost the course
};

// Who teaches which basic course of which section (TEACHER_COURSE rows with
// a section). Every change is stored at once and told to the change notice.
class TeacherAssignStore {
public:
    explicit TeacherAssignStore(Database& db) : m_db(db) {}

    // Deletes the assignments of sections a grade no longer has.
    DbError dropGoneSections();
    // The work without a teacher.
    DbError buildGrid(AssignmentGrid& grid);

    DbError teachers(QList<KeyedName>& teachers);  // name order
    // TEACHER_ALL_COURSE; a teacher that is gone gives RowGone.
    DbError teacherLoad(qint64 teacherNo, int& load);
    // The teacher's activity periods: the current weekly counts of the
    // activity courses the teacher is given.
    DbError activityPeriods(qint64 teacherNo, int& periods);
    DbError teacherLines(qint64 teacherNo, QList<TeacherLine>& lines);  // in the order given
    DbError courseCount(qint64 yearNo, const QString& course, int& count);

    // Stores the assignment and hands back its row's ID. Refused with
    // RowGone, writing nothing, when the teacher is gone, the grade is no
    // longer in the school, the section or the basic course no longer exists,
    // or the course of that section already has a teacher.
    DbError assign(qint64 teacherNo, qint64 yearNo, int section, const QString& course, int count, qint64& id);
    DbError takeBack(qint64 id);

private:
    Database& m_db;
};
