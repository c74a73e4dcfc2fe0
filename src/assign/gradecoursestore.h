#pragma once

#include <QList>
#include <QString>

#include "assign/schoolgradestore.h"
#include "store/dberror.h"

class Database;

// A course of a grade (a COURSE_IN_SCHOOL row) as CLASS_MAIN_SPE edits it.
struct GradeCourse {
    qint64 id = 0;          // COURSE_IN_SCHOOL.ID, the row's key
    qint64 courseNo = 0;
    QString name;
    int count = 0;          // COURSE_COUNT
    bool activity = false;  // NASAT_COUSRE
    bool together = false;  // COURSE_TOGATHER
    int togetherNumber = 0; // TOGATHER_NUMBER
};

// The courses of the grades: which courses a grade has and their weekly
// counts and kinds. Every list of a grade's courses is in name order, so
// the screens that show them agree.
class GradeCourseStore {
public:
    explicit GradeCourseStore(Database& db) : m_db(db) {}

    DbError allCourses(QList<KeyedName>& courses);  // COURSE, name order, keyed by COURSE_NO
    DbError gradeCourses(qint64 yearNo, QList<GradeCourse>& courses);
    // Periods a section of the grade has in a week: DAY_1 + .. + DAY_maxDay.
    DbError weekPeriods(qint64 yearNo, int maxDay, int& periods);

    DbError hasCourse(qint64 yearNo, qint64 courseNo, bool& has);
    // A new row with the schema's defaults (every slot allowed); `id` gets its ID.
    DbError addCourse(qint64 yearNo, qint64 courseNo, qint64& id);
    // Deletes the row only: its TEACHER_COURSE rows stay.
    DbError removeCourse(qint64 yearNo, qint64 courseNo);

    // Writes the grade's rows by ID in one transaction. A row whose kind
    // (basic / activity) changed loses the grade's assignments of that course;
    // a row that is gone, or belongs to another grade, is skipped.
    DbError saveCourses(qint64 yearNo, const QList<GradeCourse>& courses);

private:
    Database& m_db;
};
