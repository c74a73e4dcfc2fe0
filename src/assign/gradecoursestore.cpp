/*
 * Reads and writes the courses a grade has in COURSE_IN_SCHOOL. The readers load the school's
 * courses or grades and copy what is asked for. addCourse and saveCourses each work inside one
 * transaction, and every write passes its result through ChangeNotice::tellDone with the tables it
 * touched.
 */
#include "assign/gradecoursestore.h"

#include "core/yesno.h"
#include "shell/changenotice.h"
#include "store/database.h"

DbError GradeCourseStore::allCourses(QList<KeyedName>& courses)
{
    courses.clear();
    SchoolCourses all;
    if (DbError e = all.load(m_db); e)
        return e;
    for (const StoredCourse& c : all.courses())
        courses << KeyedName{c.courseNo, c.name};
    return {};
}

DbError GradeCourseStore::gradeCourses(qint64 yearNo, QList<GradeCourse>& courses)
{
    courses.clear();
    SchoolCourses all;
    if (DbError e = all.load(m_db); e)
        return e;
    for (const GradeCourse& c : all.ofGrade(yearNo))
        courses << c;
    return {};
}

DbError GradeCourseStore::weekPeriods(qint64 yearNo, int maxDay, int& periods)
{
    periods = 0;
    SchoolGrades grades;
    if (DbError e = grades.load(m_db); e)
        return e;
    // periods stays 0 for a grade that is not found, and that is not an error.
    if (const StoredGrade* g = grades.find(yearNo))
        periods = g->weekPeriods(maxDay);
    return {};
}

DbError GradeCourseStore::hasCourse(qint64 yearNo, qint64 courseNo, bool& has)
{
    SchoolCourses all;
    if (DbError e = all.load(m_db); e)
        return e;
    // has is left untouched when loading fails.
    has = all.find(yearNo, courseNo) != nullptr;
    return {};
}

DbError GradeCourseStore::addCourse(qint64 yearNo, qint64 courseNo, qint64& id)
{
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    DbError e;
    // The grade is checked here because the INSERT ... SELECT below checks only the course.
    const bool gradeThere =
        m_db.scalar(QStringLiteral("SELECT count(*) FROM YEARS WHERE YEAR_NO = ?"), {yearNo}, &e).toInt() > 0;
    if (e)
        return e;
    int added = 0;
    if (gradeThere) {
        // The insert copies the course's number and name from COURSE; added counts the rows made,
        // and is 0 when the course is gone.
        if ((e = m_db.exec(QStringLiteral("INSERT INTO COURSE_IN_SCHOOL (YEAR_NO, COURSE_NO, COURSE_NAME)"
                                          " SELECT ?, COURSE_NO, COURSE_NAME FROM COURSE WHERE COURSE_NO = ?"),
                           {yearNo, courseNo}, &added)))
            return e;
    }
    if (added == 0)
        return DbError::make(EngineError::RowGone, QStringLiteral("no grade %1 or course %2").arg(yearNo).arg(courseNo));
    // The ID is read before the commit, inside the same transaction as the insert.
    id = m_db.lastInsertId();
    return ChangeNotice::tellDone(tx.commit(), StoredTable::COURSE_IN_SCHOOL);
}

DbError GradeCourseStore::removeCourse(qint64 yearNo, qint64 courseNo)
{
    return ChangeNotice::tellDone(
        m_db.execByKey(QStringLiteral("DELETE FROM COURSE_IN_SCHOOL WHERE YEAR_NO = ? AND COURSE_NO = ?"),
                       {yearNo, courseNo}),
        StoredTable::COURSE_IN_SCHOOL);
}

DbError GradeCourseStore::saveCourses(qint64 yearNo, const QList<GradeCourse>& courses, int& gone)
{
    gone = 0;
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    for (const GradeCourse& c : courses) {
        QList<QVariantList> stored;
        // Matching both ID and YEAR_NO makes a row of another grade look gone.
        if (DbError e = m_db.select(QStringLiteral("SELECT NASAT_COUSRE, COURSE_NAME FROM COURSE_IN_SCHOOL"
                                                   " WHERE ID = ? AND YEAR_NO = ?"),
                                    {c.id, yearNo}, stored);
            e)
            return e;
        if (stored.isEmpty()) {
            ++gone;
            continue;
        }
        // When the stored kind differs from the new one, the grade's assignments of the course are
        // deleted. TEACHER_COURSE is matched by the stored course name, so a basic course turned
        // into an activity loses its section teachers.
        if ((stored[0][0].toInt() == StoredYes) != c.activity) {
            if (DbError e = m_db.exec(QStringLiteral("DELETE FROM TEACHER_COURSE WHERE YEAR = ? AND COURSE = ?"),
                                      {yearNo, stored[0][1]});
                e)
                return e;
        }
        // Any error from this update aborts the whole save, unlike a missing row above, which is
        // only counted.
        if (DbError e = m_db.execByKey(QStringLiteral("UPDATE COURSE_IN_SCHOOL SET COURSE_COUNT = ?, NASAT_COUSRE = ?,"
                                                      " COURSE_TOGATHER = ?, TOGATHER_NUMBER = ? WHERE ID = ?"),
                                       {c.count, storedYesNo(c.activity), storedYesNo(c.together), c.togetherNumber,
                                        c.id});
            e)
            return e;
    }
    // Both tables are reported even when no assignment was deleted.
    return ChangeNotice::tellDone(tx.commit(), StoredTable::COURSE_IN_SCHOOL | StoredTable::TEACHER_COURSE);
}
