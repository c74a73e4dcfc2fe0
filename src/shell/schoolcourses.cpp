/*
 * Reads the COURSE table and every grade's COURSE_IN_SCHOOL rows into two vectors with load, then
 * answers lookups by linear scans over the grade rows. load must succeed before the queries mean
 * anything; if the second select fails, the course vector stays filled and the grade vector stays
 * empty. The per-grade lists are filtered copies of one vector already sorted by YEAR_NO,
 * COURSE_NAME and ID, so each list keeps that name order.
 */
#include "shell/schoolcourses.h"

#include "core/yesno.h"
#include "store/database.h"

DbError SchoolCourses::load(Database& db)
{
    // Both vectors are cleared first, so a reload never keeps rows from an earlier load.
    m_courses.clear();
    m_gradeCourses.clear();
    QList<QVariantList> rows;
    if (DbError e = db.select(QStringLiteral("SELECT COURSE_NO, COURSE_NAME FROM COURSE ORDER BY COURSE_NAME, COURSE_NO"),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows)
        m_courses.push_back({r[0].toLongLong(), r[1].toString()});
    if (DbError e = db.select(QStringLiteral("SELECT ID, YEAR_NO, COURSE_NO, COURSE_NAME, COURSE_COUNT, NASAT_COUSRE,"
                                             " COURSE_TOGATHER, TOGATHER_NUMBER FROM COURSE_IN_SCHOOL"
                                             " ORDER BY YEAR_NO, COURSE_NAME, ID"),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows)
        m_gradeCourses.push_back({r[0].toLongLong(), r[1].toLongLong(), r[2].toLongLong(), r[3].toString(), r[4].toInt(),
                                  r[5].toInt() == StoredYes, r[6].toInt() == StoredYes, r[7].toInt()});
    return {};
}

std::vector<GradeCourse> SchoolCourses::ofGrade(qint64 yearNo) const
{
    std::vector<GradeCourse> out;
    for (const GradeCourse& c : m_gradeCourses)
        if (c.yearNo == yearNo)
            out.push_back(c);
    return out;
}

std::vector<GradeCourse> SchoolCourses::activitiesOf(qint64 yearNo) const
{
    std::vector<GradeCourse> out;
    for (const GradeCourse& c : m_gradeCourses)
        if (c.yearNo == yearNo && c.activity)
            out.push_back(c);
    return out;
}

std::vector<GradeCourse> SchoolCourses::basicsOf(qint64 yearNo) const
{
    std::vector<GradeCourse> out;
    for (const GradeCourse& c : m_gradeCourses)
        if (c.yearNo == yearNo && !c.activity)
            out.push_back(c);
    return out;
}

// Returns the first match, as a pointer into m_gradeCourses that the next load invalidates.
const GradeCourse* SchoolCourses::find(qint64 yearNo, qint64 courseNo) const
{
    for (const GradeCourse& c : m_gradeCourses)
        if (c.yearNo == yearNo && c.courseNo == courseNo)
            return &c;
    return nullptr;
}

// The name must match exactly; with two rows of the same name in a grade, the one with the smaller
// ID is found because of the load order.
const GradeCourse* SchoolCourses::findByName(qint64 yearNo, const QString& name) const
{
    for (const GradeCourse& c : m_gradeCourses)
        if (c.yearNo == yearNo && c.name == name)
            return &c;
    return nullptr;
}
