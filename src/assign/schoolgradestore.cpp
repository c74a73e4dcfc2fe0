#include "assign/schoolgradestore.h"

#include "core/yesno.h"
#include "store/database.h"
#include "store/programvalues.h"

namespace {

DbError keyedNames(Database& db, const QString& sql, QList<KeyedName>& out)
{
    out.clear();
    QList<QVariantList> rows;
    if (DbError e = db.select(sql, {}, rows); e)
        return e;
    for (const QVariantList& row : rows)
        out << KeyedName{row[0].toLongLong(), row[1].toString()};
    return {};
}
}  // namespace

int SchoolGradeStore::maxBreakPeriod()
{
    return programValues().schoolMaxClass;
}

DbError SchoolGradeStore::allGrades(QList<KeyedName>& grades)
{
    return keyedNames(m_db, QStringLiteral("SELECT YEAR_NO, YEAR_NAME FROM YEARS ORDER BY YEAR_NO"), grades);
}

DbError SchoolGradeStore::gradesInSchool(QList<KeyedName>& grades)
{
    return keyedNames(m_db, QStringLiteral("SELECT YEAR_NO, YEAR_NAME FROM YEARS WHERE IN_SCHOOL = -1 ORDER BY YEAR_NO"),
                      grades);
}

DbError SchoolGradeStore::isInSchool(qint64 yearNo, bool& inSchool)
{
    DbError e;
    inSchool = m_db.scalar(QStringLiteral("SELECT IN_SCHOOL FROM YEARS WHERE YEAR_NO = ?"), {yearNo}, &e).toInt() == StoredYes;
    return e;
}

DbError SchoolGradeStore::setInSchool(qint64 yearNo, bool inSchool)
{
    return m_db.exec(QStringLiteral("UPDATE YEARS SET IN_SCHOOL = ? WHERE YEAR_NO = ?"), {storedYesNo(inSchool), yearNo});
}

DbError SchoolGradeStore::sections(QList<GradeSections>& out)
{
    out.clear();
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT YEAR_NO, YEAR_NAME, FASEL_COUNT, REST_1, CLASS_1, REST_2, CLASS_2"
                                               " FROM YEARS WHERE IN_SCHOOL = -1 ORDER BY YEAR_NO"),
                                {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows)
        out << GradeSections{r[0].toLongLong(), r[1].toString(), r[2].toInt(), r[3].toInt() == StoredYes,
                             r[4].toInt(),      r[5].toInt() == StoredYes, r[6].toInt()};
    return {};
}

DbError SchoolGradeStore::saveSections(const QList<GradeSections>& rows)
{
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    for (const GradeSections& g : rows) {
        if (DbError e = m_db.exec(QStringLiteral("UPDATE YEARS SET FASEL_COUNT = ?, REST_1 = ?, CLASS_1 = ?, REST_2 = ?,"
                                                 " CLASS_2 = ? WHERE YEAR_NO = ?"),
                                  {g.sections, storedYesNo(g.rest1), g.class1, storedYesNo(g.rest2), g.class2, g.yearNo});
            e)
            return e;
    }
    return tx.commit();
}
