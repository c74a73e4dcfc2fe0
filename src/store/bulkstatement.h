#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "store/dberror.h"

class Database;
struct sqlite3;
struct sqlite3_stmt;

// One statement run many times in a row on a database's own connection (so
// inside its transaction), its values bound straight through the engine:
// for writing whole tables, thousands of values at a time, where binding
// each through Qt's SQL layer takes longer than the writing itself. Values
// are positional, bound in order; run() executes and makes the statement
// ready for the next row.
class BulkStatement {
public:
    BulkStatement(Database& db, const QString& sql);
    ~BulkStatement();
    BulkStatement(const BulkStatement&) = delete;
    BulkStatement& operator=(const BulkStatement&) = delete;

    // Why the statement could not be prepared (no error: it was).
    const DbError& error() const { return m_error; }

    void bind(int value);
    // A null string binds NULL.
    void bind(const QString& text);
    // A value as Qt's SQL layer binds it: NULL for a null value (a null
    // string too), whole numbers, numbers, bytes, times as ISO text, text.
    void bind(const QVariant& value);
    // Binds each value in turn.
    template <typename... Values>
    void bindAll(const Values&... values)
    {
        (bind(values), ...);
    }
    DbError run();
    // Runs an UPDATE or DELETE of one stored row found by its key; a run
    // that changes no row fails with RowGone (Database::execByKey).
    DbError runByKey();
    // Runs the statement and appends every row it returns, each value as
    // Qt's SQL layer gives it (whole numbers as qlonglong, numbers as
    // double, text as QString, NULL as a null QString, bytes as QByteArray).
    DbError rows(QList<QVariantList>& out);

private:
    DbError engineError() const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    int m_next = 1;
    DbError m_error;
};
