/*
 * Keeps the teacher groups of TEACHER_GROUP, each with a number and a real-valued TEACHER_ORDER
 * that sets the listing order. Call load before add: m_next starts at 1 and only load raises it
 * past the numbers and orders already in use. Each successful add uses m_next as both the number
 * and the order of the new group, then advances it. Rename and remove touch a single row by key.
 * swapOrders exchanges two orders inside one transaction and uses a spare value below every order
 * in use.
 */
#include "setup/groupstore.h"

#include <cmath>

#include "shell/changenotice.h"
#include "store/database.h"

DbError GroupStore::list(QList<TeacherGroup>& groups)
{
    groups.clear();
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT TEACHER_GROUP_NO, TEACHER_GROUP_NAME, TEACHER_ORDER"
                                               " FROM TEACHER_GROUP ORDER BY TEACHER_ORDER"),
                                {}, rows);
        e)
        return e;
    for (const QVariantList& row : rows)
        groups << TeacherGroup{row[0].toLongLong(), row[1].toString(), row[2].toDouble()};
    return {};
}

DbError GroupStore::load()
{
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT max(TEACHER_GROUP_NO), max(TEACHER_ORDER) FROM TEACHER_GROUP"), {},
                                rows);
        e)
        return e;
    // After moves a deleted group's number can live on as another group's
    // order, so both bound the next number.
    const qint64 highestNo = rows.isEmpty() ? 0 : rows[0][0].toLongLong();
    // ceil rounds a fractional order up. For example, highest number 3 and highest order 4.5 give
    // 5, so m_next becomes 6.
    const qint64 highestOrder = rows.isEmpty() ? 0 : qint64(std::ceil(rows[0][1].toDouble()));
    m_next = std::max(highestNo, highestOrder) + 1;
    return {};
}

DbError GroupStore::add(TeacherGroup& group)
{
    if (DbError e = m_db.exec(QStringLiteral("INSERT INTO TEACHER_GROUP (TEACHER_GROUP_NO, TEACHER_GROUP_NAME, TEACHER_ORDER)"
                                             " VALUES (?, ?, ?)"),
                              {m_next, group.name, double(m_next)});
        e)
        return e;
    // The group gets its number and order only after the insert succeeds.
    group.no = m_next;
    group.order = double(m_next);
    // m_next advances only on success, so a rejected insert, such as a duplicate name, leaves the
    // same number for the next try.
    ++m_next;
    ChangeNotice::tell(StoredTable::TEACHER_GROUP);
    return {};
}

DbError GroupStore::rename(qint64 groupNo, const QString& newName)
{
    return ChangeNotice::tellDone(
        m_db.execByKey(QStringLiteral("UPDATE TEACHER_GROUP SET TEACHER_GROUP_NAME = ? WHERE TEACHER_GROUP_NO = ?"),
                       {newName, groupNo}),
        StoredTable::TEACHER_GROUP);
}

DbError GroupStore::remove(qint64 groupNo)
{
    return ChangeNotice::tellDone(
        m_db.execByKey(QStringLiteral("DELETE FROM TEACHER_GROUP WHERE TEACHER_GROUP_NO = ?"), {groupNo}),
        StoredTable::TEACHER_GROUP);
}

DbError GroupStore::swapOrders(qint64 groupA, qint64 groupB)
{
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    DbError e;
    const QString get = QStringLiteral("SELECT TEACHER_ORDER FROM TEACHER_GROUP WHERE TEACHER_GROUP_NO = ?");
    const QVariant orderA = m_db.scalar(get, {groupA}, &e);
    if (e)
        return e;
    const QVariant orderB = m_db.scalar(get, {groupB}, &e);
    if (e)
        return e;
    // An unknown group number reads back as an invalid variant, and that is reported as RowGone.
    if (!orderA.isValid() || !orderB.isValid())
        return DbError::make(EngineError::RowGone, QStringLiteral("no such group"));
    // The spare order is one below the smallest order in use, so no group holds it. For example,
    // orders 1, 2 and 5 give a spare of 0.
    const double spare = m_db.scalar(QStringLiteral("SELECT min(TEACHER_ORDER) FROM TEACHER_GROUP"), {}, &e).toDouble() - 1;
    if (e)
        return e;
    const QString set = QStringLiteral("UPDATE TEACHER_GROUP SET TEACHER_ORDER = ? WHERE TEACHER_GROUP_NO = ?");
    // The order of the three steps matters. A moves to the spare, B takes A's old order, then A
    // takes B's old order. At no point do two rows share an order.
    if ((e = m_db.execByKey(set, {spare, groupA})) || (e = m_db.execByKey(set, {orderA, groupB})) ||
        (e = m_db.execByKey(set, {orderB, groupA})))
        return e;
    return ChangeNotice::tellDone(tx.commit(), StoredTable::TEACHER_GROUP);
}
