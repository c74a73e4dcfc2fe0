/*
 * Exercises FileRepair on the main data file. compact writes a copy of a database to a new path;
 * repair rebuilds a file in place and returns a RepairReport whose error, damagedCopy, losses,
 * unmovedRows and complete() the tests read. Each test builds its files in a fresh TestDataFolder
 * and closes the main database before touching its bytes. It then reopens the result on a separate
 * Database to count rows.
 */
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "store/filerepair.h"

namespace {

// Inserts n courses inside one transaction so large fills commit together; the index keeps each
// name distinct, since a repeated course name is refused.
void fillCourses(Database& db, int n)
{
    Transaction tx(db);
    for (int i = 0; i < n; ++i)
        db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {QStringLiteral("مادة %1").arg(i)});
    tx.commit();
}

TEST(FileRepair, CompactCopiesEveryRow)
{
    TestDataFolder folder;
    fillCourses(folder.main(), 50);
    const QString target = folder.file(QStringLiteral("TOL001.TOL"));
    ASSERT_FALSE(FileRepair::compact(folder.file(FileName::Main), target).failed());
    Database copy;
    ASSERT_FALSE(copy.open(target).failed());
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT count(*) FROM COURSE")).toInt(), 50);
    // An existing target is refused, not overwritten.
    EXPECT_EQ(FileRepair::compact(folder.file(FileName::Main), target).number, EngineError::TargetExists);
}

TEST(FileRepair, RepairSavesTheReadableRowsAndKeepsTheOriginal)
{
    TestDataFolder folder;
    const QString path = folder.file(FileName::Main);
    fillCourses(folder.main(), 2000);
    // Closed so the byte-level damage below goes to the file with no connection still open on it.
    folder.main().close();

    // Damage a page in the middle of the file.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 size = f.size();
    // Worked offset: for a file of size S, bytes S-12288 up to S-8193 are replaced, so the start
    // of the file stays intact.
    f.seek(size - 3 * 4096);
    f.write(QByteArray(4096, '\x55'));
    f.close();

    const FileRepair::RepairReport report = FileRepair::repair(path, DataFile::Main);
    ASSERT_FALSE(report.error.failed()) << report.error.text.toStdString();
    // damagedCopy names the file kept as it was before the rebuild.
    EXPECT_TRUE(QFileInfo::exists(report.damagedCopy));

    Database db;
    ASSERT_FALSE(db.open(path).failed());
    EXPECT_FALSE(db.verify().failed());
    const int kept = db.scalar(QStringLiteral("SELECT count(*) FROM COURSE")).toInt();
    EXPECT_GT(kept, 0);
    // The damaged block may have held no course rows, so complete() is only required to be false
    // when rows were actually lost.
    if (kept < 2000) {
        EXPECT_FALSE(report.complete());
    }
    // The single general-information row must come through the rebuild.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM INITIAL_SCHOOL_VALUE")).toInt(), 1);
}

TEST(FileRepair, RowsTheRepairedFileRefusesAreCountedAndKeptInAFile)
{
    TestDataFolder folder;
    const QString path = folder.file(FileName::Main);
    // A row that breaks a rule of the table, as an older or foreign writer may leave it.
    folder.main().exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    ASSERT_FALSE(folder.main()
                     .exec(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_DESC = 'مدرسة النور', SCHOOL_MAX_DAY = 9"))
                     .failed());
    fillCourses(folder.main(), 3);
    folder.main().close();

    const FileRepair::RepairReport report = FileRepair::repair(path, DataFile::Main);
    ASSERT_FALSE(report.error.failed()) << report.error.text.toStdString();
    EXPECT_FALSE(report.complete());
    // One loss entry: the row was read (unread 0) but could not be written (unmoved 1).
    ASSERT_EQ(report.losses.size(), 1);
    EXPECT_EQ(report.losses[0].table, QStringLiteral("INITIAL_SCHOOL_VALUE"));
    EXPECT_EQ(report.losses[0].unread, 0);
    EXPECT_EQ(report.losses[0].unmoved, 1);
    QFile kept(report.unmovedRows);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QString rows = QString::fromUtf8(kept.readAll());
    // The kept-rows file starts with the table name on its own line, then a tab-separated header
    // of column names.
    EXPECT_TRUE(rows.startsWith(QStringLiteral("INITIAL_SCHOOL_VALUE\nSCHOOL_DESC\t"))) << rows.toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("مدرسة النور")));

    const QString text = FileRepair::reportText(FileName::Main, report);
    // The report text gives each table's unread and unmoved counts after its name, joined by an
    // Arabic comma, and names the kept-rows file; the all-rows-moved line must be absent.
    EXPECT_TRUE(text.contains(QStringLiteral("INITIAL_SCHOOL_VALUE: 0، 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(report.unmovedRows));
    EXPECT_FALSE(text.contains(QStringLiteral("\nتم نقل جميع السجلات")));
    Database db;
    ASSERT_FALSE(db.open(path).failed());
    // The three courses written after the refused row still reach the repaired file.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM COURSE")).toInt(), 3);
}

TEST(FileRepair, AFileThatIsNoDatabaseIsReportedNotEmptied)
{
    TestDataFolder folder;
    const QString path = folder.file(QStringLiteral("BROKEN.MDB"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 8192 bytes of one letter are no database; repair must report an error and leave the file
    // byte for byte as it was.
    f.write(QByteArray(8192, 'z'));
    f.close();
    const FileRepair::RepairReport report = FileRepair::repair(path, DataFile::Main);
    EXPECT_TRUE(report.error.failed());
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray(8192, 'z'));
}

}  // namespace
