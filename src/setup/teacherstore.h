#pragma once

#include <QList>
#include <QString>

#include "shell/schoolteachers.h"
#include "store/dberror.h"

class Database;

// What the teachers screen's number boxes hold for a new teacher.
namespace TeacherDefaults {
constexpr int Load = 24;        // TEACHER_ALL_COURSE
constexpr int MaxInDay = 5;     // TEACHER_MAX_IN_DAY
constexpr int MaxTogether = 3;  // TEACHER_MAX_TOGETHER
}  // namespace TeacherDefaults

struct GroupChoice {
    qint64 no = 0;
    QString name;
};

// The teachers of TEACHERS with their loads, as the teachers screen edits
// them. Every write tells the change notice.
class TeacherStore {
public:
    explicit TeacherStore(Database& db) : m_db(db) {}

    DbError list(QList<StoredTeacher>& teachers);  // in name order
    DbError groups(QList<GroupChoice>& groups);   // in name order
    // A teacher that is gone gives RowGone.
    DbError find(qint64 teacherNo, StoredTeacher& teacher);
    // Inserts the teacher and sets its new TEACHER_NO.
    DbError add(StoredTeacher& teacher);
    // Writes the teacher and the copy in TEACHER_FINAL, so results show the
    // change without a new construction.
    DbError update(const StoredTeacher& teacher);
    // Deletes the teacher with everything that names him, in one
    // transaction: his assignments (TEACHER_COURSE), his row and his lessons
    // in the manual timetable, and his standby duties. His row in
    // TEACHER_FINAL stays until the next construction.
    DbError remove(qint64 teacherNo);

    // What a number box holds once it loses the focus: a whole number stays,
    // anything else gives the box's default back.
    static int numberBoxValue(const QString& text, int defaultValue);

private:
    // Empties every cell of `table` (keyed by `keyColumn`) whose code names the teacher.
    DbError clearCellsOf(const QString& table, const QString& keyColumn, qint64 teacherNo);

    Database& m_db;
};
