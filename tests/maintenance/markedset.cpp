/*
 * Puts the maintained files in a known state and reads them back: write stamps one marker string
 * into each file, and markers reads the markers back in maintained order. temporaries, bytes,
 * writeBytes and damagePage inspect or spoil files on disk. The marker lives in a different table
 * for each file kind, so write and markers share markerSql to pick the statement. An ASSERT that
 * fails inside these void helpers ends only the helper, not the calling test.
 */
#include "markedset.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "maintenance/datafilenames.h"
#include "store/database.h"
#include "store/schema.h"

namespace MarkedSet {

namespace {
// Gives the statement that writes (write true) or reads the marker for a file kind. The main file
// updates its existing school row, the saved index uses a row with TABLE_ID 1000, and any other
// kind uses an ERROR_MSG row.
QString markerSql(DataFile kind, bool write)
{
    switch (kind) {
    case DataFile::Main:
        return write ? QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_DESC = ?")
                     : QStringLiteral("SELECT SCHOOL_DESC FROM INITIAL_SCHOOL_VALUE");
    case DataFile::SavedIndex:
        return write ? QStringLiteral("INSERT INTO ALL_TABLES_NAME (TABLE_ID, TABLE_NAME) VALUES (1000, ?)")
                     : QStringLiteral("SELECT TABLE_NAME FROM ALL_TABLES_NAME WHERE TABLE_ID = 1000");
    default:
        return write ? QStringLiteral("INSERT INTO ERROR_MSG (ERROR) VALUES (?)")
                     : QStringLiteral("SELECT ERROR FROM ERROR_MSG LIMIT 1");
    }
}
}  // namespace

void write(const QString& folder, const QString& marker)
{
    QDir().mkpath(folder);
    for (const MaintainedFile& f : maintainedFiles()) {
        const QString path = QDir(folder).filePath(f.name);
        if (!QFileInfo::exists(path)) {
            ASSERT_FALSE(Schema::createFile(path, f.kind).failed());
        }
        Database db;
        ASSERT_FALSE(db.open(path).failed());
        // Other kinds get their marker by INSERT, so their table is emptied first; the new marker
        // is then the only row the read can return.
        if (f.kind != DataFile::Main)
            db.exec(QStringLiteral("DELETE FROM %1").arg(f.kind == DataFile::SavedIndex ? QStringLiteral("ALL_TABLES_NAME")
                                                                                      : QStringLiteral("ERROR_MSG")));
        ASSERT_FALSE(db.exec(markerSql(f.kind, true), {marker}).failed());
    }
}

QStringList markers(const QString& folder, const QString& suffix)
{
    QStringList out;
    for (const MaintainedFile& f : maintainedFiles()) {
        Database db;
        // The name is matched without regard to letter case. A missing or unreadable file yields
        // "?", so the list keeps one entry per maintained file.
        const QString path = findIgnoringCase(folder, f.name + suffix);
        if (path.isEmpty() || db.open(path).failed()) {
            out << QStringLiteral("?");
            continue;
        }
        out << db.scalar(markerSql(f.kind, false)).toString();
    }
    return out;
}

QStringList temporaries(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        // A '~' anywhere in the full path, or a "-journal" ending, counts as a temporary file;
        // hidden files and subfolders are searched too.
        if (name.contains(QLatin1Char('~')) || name.endsWith(QLatin1String("-journal")))
            found << name;
    }
    return found;
}

QByteArray bytes(const QString& path)
{
    QFile f(path);
    // A file that can't be opened reads as empty bytes.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void damagePage(const QString& path)
{
    {
        Database db;
        ASSERT_FALSE(db.open(path).failed());
        Transaction tx(db);
        // 2000 rows in one transaction grow the file so the block written below lies inside its
        // data. The Database goes out of scope before the raw write.
        for (int i = 0; i < 2000; ++i)
            db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {QStringLiteral("مادة %1").arg(i)});
        ASSERT_FALSE(tx.commit().failed());
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Overwrites the 4096 bytes that start three 4096-byte blocks before the end; for a file of
    // 40960 bytes that is bytes 28672 to 32767.
    f.seek(f.size() - 3 * 4096);
    f.write(QByteArray(4096, '\x55'));
}

void writeBytes(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // Truncate makes the file hold exactly data, whatever it held before.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

}  // namespace MarkedSet
