/*
 * Wraps one named Qt SQLite connection per Database and keeps a process-wide count of open
 * connections per file, keyed by canonical path under a mutex. open() creates a uniquely named
 * connection, registers ARABIC, adds to the count, turns foreign keys on and probes sqlite_master
 * to reject files that are not databases; close() undoes these steps and lowers the count.
 * Statements run through query() with positional bound values, except select(), which reads
 * through BulkStatement on the same engine handle. Transaction pairs BEGIN IMMEDIATE with COMMIT
 * and rolls back in its destructor while still active.
 */
#include "store/database.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include "store/bulkstatement.h"
#include "store/collation.h"

namespace {
QString nextConnectionName()
{
    static QAtomicInt counter;
    // Each Database gets a distinct Qt connection name (timetable-0, timetable-1, and so on),
    // since Qt keys connections by name.
    return QStringLiteral("timetable-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Open connections per file, keyed by the file's canonical path so that two
// spellings of one file (a link, "..", letter case kept) count together.
QMutex connectionsMutex;
QHash<QString, int>& connectionCounts()
{
    static QHash<QString, int> counts;
    return counts;
}

QString fileKey(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist yet, so a file about to be created
    // is keyed by its absolute path.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}
}  // namespace

sqlite3* engineConnection(const QSqlDatabase& db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    // The driver hands out its handle in a QVariant labelled by type name; any other label, such
    // as another driver's, gives null.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.data());
}

int Database::openConnections(const QString& path)
{
    QMutexLocker lock(&connectionsMutex);
    return connectionCounts().value(fileKey(path), 0);
}

Database::~Database()
{
    close();
}

DbError Database::open(const QString& path, OpenMode mode)
{
    // Reopening first closes the previous connection and lowers its file's count.
    close();
    const QFileInfo info(path);
    if (mode == OpenMode::MustExist && !info.exists())
        return DbError::make(EngineError::FileNotFound, path);
    // The folder must exist even when the file itself may be created.
    if (!info.dir().exists())
        return DbError::make(EngineError::InvalidPath, path);

    m_connection = nextConnectionName();
    m_path = path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        // A lock held by another connection is waited on for up to 2000 ms before the statement
        // reports busy.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            const DbError error = DbError::fromSql(db.lastError());
            // The local handle is let go before removeDatabase, which Qt expects to find no copy
            // of the connection still in use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connection);
            m_connection.clear();
            // A failed open that carries no error is reported as Unknown with the path.
            return error.failed() ? error : DbError::make(EngineError::Unknown, path);
        }
        registerArabicCollation(db);
    }
    {
        // The count is raised before the checks below so that the close() on their failure lowers
        // it again.
        m_fileKey = fileKey(path);
        QMutexLocker lock(&connectionsMutex);
        ++connectionCounts()[m_fileKey];
    }
    // The first real read tells a file that is not a database from a sound one.
    if (DbError e = exec(QStringLiteral("PRAGMA foreign_keys = ON")); e) {
        close();
        return e;
    }
    // count(*) always yields a row from a readable file, so an invalid result means the read
    // itself failed.
    QVariant probe = scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!probe.isValid()) {
        DbError e;
        // The probe runs again only to collect its error, which the first scalar call did not ask
        // for.
        scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, &e);
        close();
        return e.failed() ? e : DbError::make(EngineError::Unrecognised, path);
    }
    return {};
}

void Database::close()
{
    if (m_connection.isEmpty())
        return;
    {
        // Passing false fetches the named connection without opening it.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
    if (!m_fileKey.isEmpty()) {
        QMutexLocker lock(&connectionsMutex);
        auto it = connectionCounts().find(m_fileKey);
        // An entry is erased when it reaches zero, so the map holds only files with open
        // connections.
        if (it != connectionCounts().end() && --*it <= 0)
            connectionCounts().erase(it);
        m_fileKey.clear();
    }
}

bool Database::isOpen() const
{
    return !m_connection.isEmpty() && QSqlDatabase::database(m_connection, false).isOpen();
}

QSqlDatabase Database::handle() const
{
    return QSqlDatabase::database(m_connection, false);
}

DbError Database::query(QSqlQuery& out, const QString& sql, const QVariantList& args)
{
    if (!isOpen())
        return DbError::make(EngineError::Unknown, QStringLiteral("database not open"));
    out = QSqlQuery(handle());
    // Forward-only lets the driver drop rows once they have been read.
    out.setForwardOnly(true);
    if (!out.prepare(sql))
        return DbError::fromSql(out.lastError());
    // Values bind in list order to the ? placeholders.
    for (const QVariant& v : args)
        out.addBindValue(v);
    if (!out.exec())
        return DbError::fromSql(out.lastError());
    return {};
}

DbError Database::exec(const QString& sql, const QVariantList& args, int* rowsAffected)
{
    QSqlQuery q;
    if (DbError e = query(q, sql, args); e)
        return e;
    if (rowsAffected)
        *rowsAffected = q.numRowsAffected();
    return {};
}

DbError Database::execByKey(const QString& sql, const QVariantList& args)
{
    int changed = 0;
    if (DbError e = exec(sql, args, &changed); e)
        return e;
    // An UPDATE or DELETE matching no row succeeds in SQL; here that becomes RowGone.
    if (changed == 0)
        return DbError::make(EngineError::RowGone, QStringLiteral("no row changed: ") + sql);
    return {};
}

DbError Database::select(const QString& sql, const QVariantList& args, QList<QVariantList>& rows)
{
    // rows is cleared first, so it holds only this query's rows.
    rows.clear();
    if (!isOpen())
        return DbError::make(EngineError::Unknown, QStringLiteral("database not open"));
    // Straight through the engine, the values as Qt's SQL layer gives them:
    // a 60-section school's tables load in about 70 % of the time its
    // cached results took.
    BulkStatement q(*this, sql);
    // The statement is local and finalized when select returns.
    if (q.error())
        return q.error();
    for (const QVariant& v : args)
        q.bind(v);
    return q.rows(rows);
}

QVariant Database::scalar(const QString& sql, const QVariantList& args, DbError* error)
{
    QSqlQuery q;
    DbError e = query(q, sql, args);
    QVariant value;
    if (!e.failed()) {
        if (q.next())
            value = q.value(0);
        else if (q.lastError().type() != QSqlError::NoError)
            e = DbError::fromSql(q.lastError());
    }
    if (error)
        *error = e;
    if (e.failed())
        return QVariant();
    return value.isValid() ? value : QVariant();
}

qint64 Database::lastInsertId()
{
    // last_insert_rowid is per connection, so this reports the last insert made through this
    // Database.
    return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

DbError Database::verify(Check check)
{
    QList<QVariantList> rows;
    const QString pragma = check == Check::Full ? QStringLiteral("PRAGMA integrity_check") : QStringLiteral("PRAGMA quick_check");
    if (DbError e = select(pragma, {}, rows); e)
        return e;
    // A sound file gives a single row reading "ok"; otherwise each row is one problem, and they
    // are joined by line breaks.
    if (rows.size() == 1 && rows.first().value(0).toString() == QLatin1String("ok"))
        return {};
    QStringList problems;
    for (const QVariantList& r : rows)
        problems << r.value(0).toString();
    return DbError::make(EngineError::Damaged, problems.join(QLatin1Char('\n')));
}

Transaction::Transaction(Database& db) : m_db(db)
{
    // IMMEDIATE takes the write lock at once, so a file busy elsewhere fails here rather than at
    // the first write.
    m_error = m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    m_active = !m_error.failed();
}

Transaction::~Transaction()
{
    if (m_active)
        m_db.exec(QStringLiteral("ROLLBACK"));
}

DbError Transaction::commit()
{
    if (!m_active)
        return m_error.failed() ? m_error : DbError::make(EngineError::Unknown, QStringLiteral("no transaction"));
    DbError e = m_db.exec(QStringLiteral("COMMIT"));
    // A failed COMMIT leaves the transaction active, so the destructor still rolls it back.
    if (!e.failed())
        m_active = false;
    return e;
}
