#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include "store/dberror.h"

class QSqlQuery;
struct sqlite3;

// The engine's own connection under a Qt connection (null when it has none).
sqlite3* engineConnection(const QSqlDatabase& db);

// One connection to one data file. Values always travel as bound parameters.
// Every connection has foreign keys on and the Arabic collation registered.
class Database {
public:
    enum class OpenMode { MustExist, CreateIfMissing };

    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    DbError open(const QString& path, OpenMode mode = OpenMode::MustExist);
    void close();
    bool isOpen() const;
    const QString& path() const { return m_path; }

    // Runs a statement that returns no rows.
    DbError exec(const QString& sql, const QVariantList& args = {}, int* rowsAffected = nullptr);
    // Runs an UPDATE or DELETE of a stored row found by its key. A statement
    // that changes no row fails with RowGone: the row went meanwhile.
    DbError execByKey(const QString& sql, const QVariantList& args);
    // Runs a query and returns all its rows as value lists, in column order.
    DbError select(const QString& sql, const QVariantList& args, QList<QVariantList>& rows);
    // Prepares and runs a forward-only query for callers that walk the rows themselves.
    DbError query(QSqlQuery& out, const QString& sql, const QVariantList& args = {});
    // First column of the first row; an invalid QVariant when there is none.
    QVariant scalar(const QString& sql, const QVariantList& args = {}, DbError* error = nullptr);
    // The row number given to the last inserted row (counter fields).
    qint64 lastInsertId();

    QSqlDatabase handle() const;
    QString connectionName() const { return m_connection; }

    enum class Check { Quick, Full };
    // Does the file hold a sound database? Runs the engine's integrity check:
    // Quick looks at the pages, Full also at every index against its table.
    DbError verify(Check check = Check::Quick);

    // How many open connections of this process hold the file at `path`
    // (a screen that is open holds one).
    static int openConnections(const QString& path);

private:
    QString m_connection;
    QString m_path;
    QString m_fileKey;  // the file as counted by openConnections()
};

// Begins a transaction; rolls it back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    const DbError& beginError() const { return m_error; }
    DbError commit();

private:
    Database& m_db;
    DbError m_error;
    bool m_active = false;
};
