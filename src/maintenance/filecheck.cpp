/*
 * Decides whether a file is a sound data file of a kind, strictly in order: exists, opens, passes
 * the full integrity check, carries a schema version no newer than this program's, and lists
 * exactly the tables and columns a new file of the kind would have. The expected layout is built
 * once per kind in an in-memory database and cached.
 */
#include "maintenance/filecheck.h"

#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QStringList>

#include "store/database.h"

namespace {

using TableColumns = QMap<QString, QStringList>;

DbError tablesOf(Database& db, TableColumns& out)
{
    out.clear();
    QList<QVariantList> tables;
    // The engine's own internal tables, named "sqlite_…", are left out so only this program's
    // tables are compared.
    if (DbError e = db.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"
                                             " AND name NOT LIKE 'sqlite_%'"),
                              {}, tables);
        e)
        return e;
    for (const QVariantList& t : tables) {
        const QString name = t.value(0).toString();
        QList<QVariantList> columns;
        // Column names come back in their declared order, so the comparison also notices a
        // reordered column.
        if (DbError e = db.select(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {name}, columns); e)
            return e;
        QStringList names;
        for (const QVariantList& c : columns)
            names << c.value(0).toString();
        out.insert(name, names);
    }
    return {};
}

// The tables a new file of the kind holds, built once in memory.
DbError expectedTables(DataFile kind, TableColumns& out)
{
    // The mutex makes the check usable from several threads; the cache maps each kind to its
    // layout.
    static QMutex mutex;
    static QMap<int, TableColumns> cache;
    QMutexLocker lock(&mutex);
    const int key = static_cast<int>(kind);
    if (const auto it = cache.constFind(key); it != cache.constEnd()) {
        out = *it;
        return {};
    }
    Database memory;
    // The schema is created in memory, so no file is written to learn the expected layout.
    if (DbError e = memory.open(QStringLiteral(":memory:"), Database::OpenMode::CreateIfMissing); e)
        return e;
    if (DbError e = Schema::create(memory, kind); e)
        return e;
    if (DbError e = tablesOf(memory, out); e)
        return e;
    // Only a fully built layout is cached; a failure leaves the cache unchanged, and the next call
    // tries again.
    cache.insert(key, out);
    return {};
}

}  // namespace

DbError checkDataFile(const QString& path, DataFile kind)
{
    if (!QFileInfo(path).isFile())
        return DbError::make(EngineError::FileNotFound, path);
    Database db;
    if (DbError e = db.open(path); e)
        return e.number == EngineError::Damaged ? e : DbError::make(EngineError::Unrecognised, path);
    if (DbError e = db.verify(Database::Check::Full); e)
        return DbError::make(EngineError::Damaged, path + QLatin1Char('\n') + e.text);
    int version = 0;
    // A version that cannot be read is treated like one that is too new: both mean unrecognised.
    if (DbError e = Schema::versionOf(db, version); e || version > Schema::Version)
        return DbError::make(EngineError::Unrecognised, path);
    TableColumns found;
    TableColumns expected;
    if (DbError e = tablesOf(db, found); e)
        return DbError::make(EngineError::Damaged, path + QLatin1Char('\n') + e.text);
    if (DbError e = expectedTables(kind, expected); e)
        return e;
    // The maps must match exactly. An extra or missing table, or a column added, removed or moved,
    // makes the file unrecognised.
    if (found != expected)
        return DbError::make(EngineError::Unrecognised, path);
    return {};
}
