#pragma once

#include <QString>
#include <vector>

#include "store/dberror.h"

class Database;

// A course, a row of COURSE.
struct StoredCourse {
    qint64 courseNo = 0;
    QString name;   // COURSE_NAME
};

// A course of a grade, a row of COURSE_IN_SCHOOL (its slot marks apart).
struct GradeCourse {
    qint64 id = 0;             // ID, the row's key
    qint64 yearNo = 0;
    qint64 courseNo = 0;
    QString name;              // COURSE_NAME
    int count = 0;             // COURSE_COUNT
    bool activity = false;     // NASAT_COUSRE
    bool together = false;     // COURSE_TOGATHER
    int togetherNumber = 0;    // TOGATHER_NUMBER

    bool operator==(const GradeCourse&) const = default;
};

// The courses of COURSE and of every grade (COURSE_IN_SCHOOL), read whole.
// Every list of a grade's courses is in name order (then ID), so the screens
// that show them agree.
class SchoolCourses {
public:
    DbError load(Database& db);

    const std::vector<StoredCourse>& courses() const { return m_courses; }   // name order
    std::vector<GradeCourse> ofGrade(qint64 yearNo) const;
    std::vector<GradeCourse> activitiesOf(qint64 yearNo) const;
    std::vector<GradeCourse> basicsOf(qint64 yearNo) const;
    const GradeCourse* find(qint64 yearNo, qint64 courseNo) const;
    const GradeCourse* findByName(qint64 yearNo, const QString& name) const;

private:
    std::vector<StoredCourse> m_courses;
    std::vector<GradeCourse> m_gradeCourses;   // by grade, then name, then ID
};
