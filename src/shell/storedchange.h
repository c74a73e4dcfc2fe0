#pragma once

#include <QString>
#include <QVariant>
#include <vector>

#include "store/dberror.h"

class Database;

// One stored field an edit writes: where it is, and its value before and after.
struct StoredField {
    QString table;
    QString keyColumn;
    QVariant key;
    QString column;
    QVariant before;
    QVariant after;
};

// Two stored values are the same when both are null, or neither is and their
// texts agree.
bool sameStoredValue(const QVariant& a, const QVariant& b);

// The fields one edit of a timetable wrote (cells and counters), so that the
// edit can be written, undone and redone. Every write is one transaction and
// happens only while each field still holds the value the step expects;
// otherwise nothing is written and `stale` is set. The values written are the
// stored values themselves, so an undo leaves the fields as they were, null
// or not, number or text.
class StoredChange {
public:
    std::vector<StoredField> fields;

    bool isEmpty() const { return fields.empty(); }
    void add(const QString& table, const QString& keyColumn, const QVariant& key, const QString& column,
             const QVariant& before, const QVariant& after)
    {
        fields.push_back({table, keyColumn, key, column, before, after});
    }

    // The edit itself: expects `before` (by sameStoredValue), keeps the exact
    // stored value as `before`, writes `after`.
    DbError write(Database& db, bool* stale);
    // Expects `after`, writes `before`.
    DbError undo(Database& db, bool* stale) const;
    // Expects `before`, writes `after`.
    DbError redo(Database& db, bool* stale) const;
};
