#include "assign/gradecoursestore.h"

#include "core/yesno.h"
#include "store/database.h"

namespace {
}  // namespace

DbError GradeCourseStore::allCourses(QList<KeyedName>& courses)
{
    courses.clear();
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT COURSE_NO, COURSE_NAME FROM COURSE ORDER BY COURSE_NAME, COURSE_NO"),
                                {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows)
        courses << KeyedName{r[0].toLongLong(), r[1].toString()};
    return {};
}

DbError GradeCourseStore::gradeCourses(qint64 yearNo, QList<GradeCourse>& courses)
{
    courses.clear();
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT ID, COURSE_NO, COURSE_NAME, COURSE_COUNT, NASAT_COUSRE,"
                                               " COURSE_TOGATHER, TOGATHER_NUMBER FROM COURSE_IN_SCHOOL"
                                               " WHERE YEAR_NO = ? ORDER BY COURSE_NAME, ID"),
                                {yearNo}, rows);
        e)
        return e;
    for (const QVariantList& r : rows)
        courses << GradeCourse{r[0].toLongLong(), r[1].toLongLong(), r[2].toString(), r[3].toInt(),
                               r[4].toInt() == StoredYes, r[5].toInt() == StoredYes, r[6].toInt()};
    return {};
}

DbError GradeCourseStore::weekPeriods(qint64 yearNo, int maxDay, int& periods)
{
    periods = 0;
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6 FROM YEARS WHERE YEAR_NO = ?"),
                                {yearNo}, rows);
        e)
        return e;
    if (rows.isEmpty())
        return {};
    for (int d = 0; d < maxDay && d < 6; ++d)
        periods += rows[0][d].toInt();
    return {};
}

DbError GradeCourseStore::hasCourse(qint64 yearNo, qint64 courseNo, bool& has)
{
    DbError e;
    has = m_db.scalar(QStringLiteral("SELECT count(*) FROM COURSE_IN_SCHOOL WHERE YEAR_NO = ? AND COURSE_NO = ?"),
                      {yearNo, courseNo}, &e)
              .toInt()
        > 0;
    return e;
}

DbError GradeCourseStore::addCourse(qint64 yearNo, qint64 courseNo, qint64& id)
{
    if (DbError e = m_db.exec(QStringLiteral("INSERT INTO COURSE_IN_SCHOOL (YEAR_NO, COURSE_NO, COURSE_NAME)"
                                             " SELECT ?, COURSE_NO, COURSE_NAME FROM COURSE WHERE COURSE_NO = ?"),
                              {yearNo, courseNo});
        e)
        return e;
    id = m_db.lastInsertId();
    return {};
}

DbError GradeCourseStore::removeCourse(qint64 yearNo, qint64 courseNo)
{
    return m_db.exec(QStringLiteral("DELETE FROM COURSE_IN_SCHOOL WHERE YEAR_NO = ? AND COURSE_NO = ?"),
                     {yearNo, courseNo});
}

DbError GradeCourseStore::saveCourses(qint64 yearNo, const QList<GradeCourse>& courses)
{
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    for (const GradeCourse& c : courses) {
        QList<QVariantList> stored;
        if (DbError e = m_db.select(QStringLiteral("SELECT NASAT_COUSRE, COURSE_NAME FROM COURSE_IN_SCHOOL"
                                                   " WHERE ID = ? AND YEAR_NO = ?"),
                                    {c.id, yearNo}, stored);
            e)
            return e;
        if (stored.isEmpty())
            continue;
        if ((stored[0][0].toInt() == StoredYes) != c.activity) {
            if (DbError e = m_db.exec(QStringLiteral("DELETE FROM TEACHER_COURSE WHERE YEAR = ? AND COURSE = ?"),
                                      {yearNo, stored[0][1]});
                e)
                return e;
        }
        if (DbError e = m_db.exec(QStringLiteral("UPDATE COURSE_IN_SCHOOL SET COURSE_COUNT = ?, NASAT_COUSRE = ?,"
                                                 " COURSE_TOGATHER = ?, TOGATHER_NUMBER = ? WHERE ID = ?"),
                                  {c.count, storedYesNo(c.activity), storedYesNo(c.together), c.togetherNumber, c.id});
            e)
            return e;
    }
    return tx.commit();
}
