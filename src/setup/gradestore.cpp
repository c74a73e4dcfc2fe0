#include "setup/gradestore.h"

#include "store/database.h"

namespace {
const QString GradeColumns = QStringLiteral("YEAR_NO, YEAR_NAME, YEAR_SHORT_NAME, DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6");

Grade gradeOfRow(const QVariantList& row)
{
    Grade g;
    g.yearNo = row[0].toLongLong();
    g.name = row[1].toString();
    g.shortName = row[2].toString();
    for (int d = 0; d < 6; ++d)
        g.days[d] = row[3 + d].toInt();
    return g;
}

QVariantList dayValues(const Grade& g)
{
    QVariantList values;
    for (int d : g.days)
        values << d;
    return values;
}
}  // namespace

DbError GradeStore::list(QList<Grade>& grades)
{
    grades.clear();
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT %1 FROM YEARS ORDER BY YEAR_NO").arg(GradeColumns), {}, rows); e)
        return e;
    for (const QVariantList& row : rows)
        grades << gradeOfRow(row);
    return {};
}

DbError GradeStore::find(qint64 yearNo, Grade& grade)
{
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT %1 FROM YEARS WHERE YEAR_NO = ?").arg(GradeColumns), {yearNo}, rows);
        e)
        return e;
    if (rows.isEmpty())
        return DbError::make(EngineError::Unknown, QStringLiteral("no grade %1").arg(yearNo));
    grade = gradeOfRow(rows.first());
    return {};
}

DbError GradeStore::add(Grade& grade)
{
    if (DbError e = m_db.exec(QStringLiteral("INSERT INTO YEARS (YEAR_NAME, YEAR_SHORT_NAME, DAY_1, DAY_2, DAY_3,"
                                             " DAY_4, DAY_5, DAY_6) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                              QVariantList{grade.name, grade.shortName} + dayValues(grade));
        e)
        return e;
    grade.yearNo = m_db.lastInsertId();
    return {};
}

DbError GradeStore::update(const Grade& grade)
{
    return m_db.exec(QStringLiteral("UPDATE YEARS SET YEAR_NAME = ?, YEAR_SHORT_NAME = ?, DAY_1 = ?, DAY_2 = ?,"
                                    " DAY_3 = ?, DAY_4 = ?, DAY_5 = ?, DAY_6 = ? WHERE YEAR_NO = ?"),
                     QVariantList{grade.name, grade.shortName} + dayValues(grade) + QVariantList{grade.yearNo});
}

DbError GradeStore::remove(qint64 yearNo, bool& hasResults)
{
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    DbError e;
    hasResults = m_db.scalar(QStringLiteral("SELECT count(*) FROM FASEL_FINAL WHERE YEAR_NO = ?"), {yearNo}, &e).toInt() > 0;
    if (e || hasResults)
        return e;
    if ((e = m_db.exec(QStringLiteral("DELETE FROM YEARS WHERE YEAR_NO = ?"), {yearNo})))
        return e;
    return tx.commit();
}

int GradeStore::periodBoxValue(const QString& text, int maxClass)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > maxClass)
        return maxClass;
    return value;
}

std::array<int, 6> GradeStore::defaultDays(int maxDay, int maxClass)
{
    std::array<int, 6> days{};
    for (int d = 0; d < 6; ++d)
        days[d] = d < maxDay ? maxClass : 0;
    return days;
}
