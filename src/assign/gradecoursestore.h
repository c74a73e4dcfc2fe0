#pragma once

#include <QList>
#include <QString>

#include "assign/schoolgradestore.h"
#include "shell/schoolcourses.h"
#include "store/dberror.h"

class Database;

// The courses of the grades: which courses a grade has and their weekly
// counts and kinds (COURSE_IN_SCHOOL), as CLASS_YEAR_INSERT and CLASS_MAIN_SPE
// edit them. Every write tells the change notice.
class GradeCourseStore {
public:
    explicit GradeCourseStore(Database& db) : m_db(db) {}

    DbError allCourses(QList<KeyedName>& courses);  // COURSE, name order, keyed by COURSE_NO
    DbError gradeCourses(qint64 yearNo, QList<GradeCourse>& courses);
    // Periods a section of the grade has in a week: DAY_1 + .. + DAY_maxDay.
    DbError weekPeriods(qint64 yearNo, int maxDay, int& periods);

    DbError hasCourse(qint64 yearNo, qint64 courseNo, bool& has);
    // A new row with the schema's defaults (every slot allowed); `id` gets
    // its ID. A grade or course that is gone gives RowGone.
    DbError addCourse(qint64 yearNo, qint64 courseNo, qint64& id);
    // Deletes the row only: its TEACHER_COURSE rows stay.
    DbError removeCourse(qint64 yearNo, qint64 courseNo);

    // Writes the grade's rows by ID in one transaction. A row whose kind
    // (basic / activity) changed loses the grade's assignments of that course;
    // a row that is gone, or belongs to another grade, is counted in `gone`.
    DbError saveCourses(qint64 yearNo, const QList<GradeCourse>& courses, int& gone);

private:
    Database& m_db;
};
