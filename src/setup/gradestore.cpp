/*
 * Reads and writes the grades of YEARS for the grades screen. Reads go through SchoolGrades, which
 * loads every grade at once, so list and find each reload the whole set before copying from it.
 * Writes run SQL on m_db directly and then announce YEARS through ChangeNotice. Removal also
 * announces the tables that refer to a grade. It refuses a grade that has rows in FASEL_FINAL, and
 * it checks for them inside the same transaction as the delete. The two static helpers give the
 * period box rule and the counts for a new grade without touching the database.
 */
#include "setup/gradestore.h"

#include "shell/changenotice.h"
#include "store/database.h"

namespace {
// Binds the six day counts in day order, so they land in DAY_1 .. DAY_6 in both add and update.
QVariantList dayValues(const StoredGrade& g)
{
    QVariantList values;
    for (int d : g.days)
        values << d;
    return values;
}
}  // namespace

DbError GradeStore::list(QList<StoredGrade>& grades)
{
    // The list is cleared first, so a failed load leaves the caller an empty list rather than an
    // old one.
    grades.clear();
    SchoolGrades all;
    if (DbError e = all.load(m_db); e)
        return e;
    for (const StoredGrade& g : all.all())
        grades << g;
    return {};
}

DbError GradeStore::find(qint64 yearNo, StoredGrade& grade)
{
    SchoolGrades all;
    if (DbError e = all.load(m_db); e)
        return e;
    const StoredGrade* g = all.find(yearNo);
    if (!g)
        return DbError::make(EngineError::RowGone, QStringLiteral("no grade %1").arg(yearNo));
    // The grade is copied out because `all` and the pointer into it end with this call.
    grade = *g;
    return {};
}

DbError GradeStore::add(StoredGrade& grade)
{
    if (DbError e = m_db.exec(QStringLiteral("INSERT INTO YEARS (YEAR_NAME, YEAR_SHORT_NAME, DAY_1, DAY_2, DAY_3,"
                                             " DAY_4, DAY_5, DAY_6) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                              QVariantList{grade.name, grade.shortName} + dayValues(grade));
        e)
        return e;
    // The new key is read right after the insert, before any other statement on m_db can change
    // it.
    grade.yearNo = m_db.lastInsertId();
    ChangeNotice::tell(StoredTable::YEARS);
    return {};
}

DbError GradeStore::update(const StoredGrade& grade)
{
    return ChangeNotice::tellDone(
        m_db.execByKey(QStringLiteral("UPDATE YEARS SET YEAR_NAME = ?, YEAR_SHORT_NAME = ?, DAY_1 = ?, DAY_2 = ?,"
                                      " DAY_3 = ?, DAY_4 = ?, DAY_5 = ?, DAY_6 = ? WHERE YEAR_NO = ?"),
                       QVariantList{grade.name, grade.shortName} + dayValues(grade) + QVariantList{grade.yearNo}),
        StoredTable::YEARS);
}

DbError GradeStore::remove(qint64 yearNo, bool& hasResults)
{
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    DbError e;
    // hasResults is set before the error check, so a caller must look at the returned error before
    // trusting it.
    hasResults = m_db.scalar(QStringLiteral("SELECT count(*) FROM FASEL_FINAL WHERE YEAR_NO = ?"), {yearNo}, &e).toInt() > 0;
    // A grade with results returns with no error and without the delete, and hasResults tells the
    // caller why.
    if (e || hasResults)
        return e;
    if ((e = m_db.execByKey(QStringLiteral("DELETE FROM YEARS WHERE YEAR_NO = ?"), {yearNo})))
        return e;
    // The notice also names COURSE_IN_SCHOOL and TEACHER_COURSE, because rows there that refer to
    // the grade go with it.
    return ChangeNotice::tellDone(tx.commit(), StoredTable::YEARS | StoredTable::COURSE_IN_SCHOOL
                                                   | StoredTable::TEACHER_COURSE);
}

int GradeStore::periodBoxValue(const QString& text, int maxClass)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // With maxClass 7: " 5 " gives 5, "9" gives 7, "-1" gives 7, and "" gives 7.
    if (!ok || value < 0 || value > maxClass)
        return maxClass;
    return value;
}

std::array<int, 6> GradeStore::defaultDays(int maxDay, int maxClass)
{
    std::array<int, 6> days{};
    // With maxDay 5 and maxClass 7 the result is {7, 7, 7, 7, 7, 0}.
    for (int d = 0; d < 6; ++d)
        days[d] = d < maxDay ? maxClass : 0;
    return days;
}
