/*
 * Checks that Database counts its open connections per file, however the path is spelled, and that
 * the full check passes a sound file. FileRepair is checked on a damaged main file. The repair
 * must keep a byte-for-byte copy of the damaged original and leave a file that opens and passes
 * the full check. No ".REPAIR" file may remain afterwards.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "store/database.h"
#include "store/datafiles.h"

namespace {

TEST(DatabaseConnections, AreCountedPerFileHoweverItIsNamed)
{
    TestDataFolder folder;
    const QString path = folder.file(FileName::Main);
    EXPECT_EQ(Database::openConnections(path), 0);
    {
        Database a;
        ASSERT_FALSE(a.open(path).failed());
        Database b;
        // The "/./" spelling names the same file, so both connections count toward the same path.
        ASSERT_FALSE(b.open(folder.path() + QStringLiteral("/./") + FileName::Main).failed());
        EXPECT_EQ(Database::openConnections(path), 2);
        EXPECT_EQ(Database::openConnections(folder.file(FileName::Print)), 0);
        a.close();
        EXPECT_EQ(Database::openConnections(path), 1);
    }
    // Leaving the scope destroys b, which drops the count to 0 without an explicit close.
    EXPECT_EQ(Database::openConnections(path), 0);
}

TEST(DatabaseConnections, TheFullCheckPassesASoundFile)
{
    TestDataFolder folder;
    EXPECT_FALSE(folder.main().verify(Database::Check::Full).failed());
}

}  // namespace

#include <QFile>
#include "store/filerepair.h"

namespace {

TEST(FileRepairSwap, TheDamagedOriginalIsKeptByteForByte)
{
    TestDataFolder folder;
    const QString path = folder.file(FileName::Main);
    {
        Database& db = folder.main();
        Transaction tx(db);
        // 1500 rows make the file long enough that the page overwritten below falls inside the
        // data.
        for (int i = 0; i < 1500; ++i)
            db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {QStringLiteral("م%1").arg(i)});
        ASSERT_FALSE(tx.commit().failed());
        db.close();
    }
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() - 3 * 4096);
        f.write(QByteArray(4096, '\x55'));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray damaged = f.readAll();
    f.close();
    // The file's damaged bytes were read first, so the copy named by damagedCopy can be compared
    // with them exactly.
    const FileRepair::RepairReport report = FileRepair::repair(path, DataFile::Main);
    ASSERT_FALSE(report.error.failed());
    QFile kept(report.damagedCopy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    Database db;
    ASSERT_FALSE(db.open(path).failed());
    EXPECT_FALSE(db.verify(Database::Check::Full).failed());
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".REPAIR")));
}

}  // namespace
