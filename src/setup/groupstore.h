#pragma once

#include <QList>
#include <QString>

#include "store/dberror.h"

class Database;

struct TeacherGroup {
    qint64 no = 0;
    QString name;
    double order = 0;
};

// The teacher groups of TEACHER_GROUP and their order. The store gives the
// numbers of new groups: one more than any number or order in use, so a new
// group is listed last and never meets the unique order of another.
class GroupStore {
public:
    explicit GroupStore(Database& db) : m_db(db) {}

    DbError list(QList<TeacherGroup>& groups);  // in TEACHER_ORDER order
    // Reads the next group number; call once when the screen loads.
    DbError load();
    qint64 nextNumber() const { return m_next; }

    // Inserts a group with number and order = the next number.
    DbError add(TeacherGroup& group);
    DbError rename(qint64 groupNo, const QString& newName);
    DbError remove(qint64 groupNo);
    // Swaps the orders of two groups in one transaction, through a free
    // temporary value, so the unique order is never held twice.
    DbError swapOrders(qint64 groupA, qint64 groupB);

private:
    Database& m_db;
    qint64 m_next = 1;
};
