/*
 * Tests SavedTimetables and DiskCopy, which copy the main data file out to a numbered saved copy
 * or to another folder, and back again. Each test stamps the main file's school description with
 * mark, runs an operation, and reads marks back with markOf to see which content ended where. A
 * replaced file is kept under a .BAK name. Refusals must leave the files unchanged: a file in use,
 * an unknown or empty name, a damaged copy, an existing copy, or the program folder. A successful
 * load or restore makes programValues read the new values.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "maintenance/diskcopy.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/savedtimetables.h"
#include "markedset.h"
#include "store/programvalues.h"
#include "store/schema.h"

namespace {

// A question callback that always answers yes.
auto yes = [] { return true; };

void mark(Database& db, const QString& text)
{
    // Stamps text into the school description through the given open connection.
    ASSERT_FALSE(db.exec(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_DESC = ?"), {text}).failed());
}

QString markOf(const QString& path)
{
    Database db;
    // A file that can't be opened reads as "?", so a missing copy shows up as a failed comparison.
    if (db.open(path).failed())
        return QStringLiteral("?");
    return db.scalar(QStringLiteral("SELECT SCHOOL_DESC FROM INITIAL_SCHOOL_VALUE")).toString();
}

TEST(SavedTimetables, SavingTwiceUnderOneNameKeepsOneRowAndTheFirstAsBak)
{
    TestDataFolder folder;
    mark(folder.main(), QStringLiteral("الأول"));
    // Leading and trailing spaces are trimmed, so the second save under the bare name hits the
    // same entry and asks once before overwriting.
    ASSERT_TRUE(SavedTimetables::save(QStringLiteral("  جدول الفصل الأول  "), yes).ok());
    mark(folder.main(), QStringLiteral("الثاني"));
    int asked = 0;
    ASSERT_TRUE(SavedTimetables::save(QStringLiteral("جدول الفصل الأول"), [&] { ++asked; return true; }).ok());
    EXPECT_EQ(asked, 1);

    QList<SavedTimetables::Entry> entries;
    ASSERT_FALSE(SavedTimetables::list(entries).failed());
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name, QStringLiteral("جدول الفصل الأول"));
    // The named copy holds the second content; the first survives as TAB_0001.BAK.
    EXPECT_EQ(markOf(SavedTimetables::copyPath(entries[0].id)), QStringLiteral("الثاني"));
    EXPECT_EQ(markOf(folder.file(QStringLiteral("TAB_0001.BAK"))), QStringLiteral("الأول"));
    EXPECT_TRUE(MarkedSet::temporaries(folder.path()).isEmpty());
}

TEST(SavedTimetables, ANewNumberIsAboveEveryRowAndEveryCopy)
{
    TestDataFolder folder;
    ASSERT_TRUE(SavedTimetables::save(QStringLiteral("أ"), yes).ok());
    // A copy without its row (left by hand or by an older index) keeps its number.
    QFile::copy(folder.file(QStringLiteral("TAB_0001.MDB")), folder.file(QStringLiteral("TAB_0006.MDB")));
    // The 60-letter name is cut to MaxNameLength. The new number is 7, one above the highest of
    // the row number 1 and the copy number 6.
    ASSERT_TRUE(SavedTimetables::save(QString(60, QChar(0x0628)), yes).ok());
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("TAB_0007.MDB"))));
    QList<SavedTimetables::Entry> entries;
    ASSERT_FALSE(SavedTimetables::list(entries).failed());
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].id, 7);
    EXPECT_EQ(entries[1].name.size(), SavedTimetables::MaxNameLength);
    // A name of spaces only trims to empty and is refused.
    EXPECT_EQ(SavedTimetables::save(QStringLiteral("   "), yes).message, SavedTimetables::emptyNameText());
}

TEST(SavedTimetables, LoadKeepsTheFormerMainFileAndReadsTheValuesAgain)
{
    TestDataFolder folder;
    mark(folder.main(), QStringLiteral("المحفوظ"));
    // The saved copy records SCHOOL_MAX_DAY 6; the current file moves on to 4 before the load.
    folder.main().exec(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_MAX_DAY = 6"));
    ASSERT_TRUE(SavedTimetables::save(QStringLiteral("أ"), yes).ok());
    mark(folder.main(), QStringLiteral("الحالي"));
    folder.main().exec(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_MAX_DAY = 4"));

    // The open main file is in use: nothing changes.
    EXPECT_EQ(SavedTimetables::load(QStringLiteral("أ"), yes).error.number, EngineError::FileInUse);
    folder.main().close();
    // Each refusal here, an unknown name or a no answer, leaves the main file marked الحالي.
    EXPECT_EQ(SavedTimetables::load(QStringLiteral("ب"), yes).message, SavedTimetables::notSavedText());
    EXPECT_EQ(SavedTimetables::load(QStringLiteral("أ"), [] { return false; }).end, MaintenanceResult::End::Cancelled);
    EXPECT_EQ(markOf(folder.file(FileName::Main)), QStringLiteral("الحالي"));

    ASSERT_TRUE(SavedTimetables::load(QStringLiteral("أ"), yes).ok());
    EXPECT_EQ(markOf(folder.file(FileName::Main)), QStringLiteral("المحفوظ"));
    // After the load the former main file is kept as TABLE_D.BAK, and programValues reads 6 from
    // the loaded copy.
    EXPECT_EQ(markOf(folder.file(QStringLiteral("TABLE_D.BAK"))), QStringLiteral("الحالي"));
    EXPECT_EQ(programValues().schoolMaxDay, 6);
}

TEST(SavedTimetables, ADamagedCopyIsNotLoaded)
{
    TestDataFolder folder;
    mark(folder.main(), QStringLiteral("الحالي"));
    ASSERT_TRUE(SavedTimetables::save(QStringLiteral("أ"), yes).ok());
    folder.main().close();
    // The saved copy is damaged after saving. The load must refuse with the damaged-file text,
    // keep the main file's bytes and write no TABLE_D.BAK.
    MarkedSet::damagePage(folder.file(QStringLiteral("TAB_0001.MDB")));
    const QByteArray before = MarkedSet::bytes(folder.file(FileName::Main));
    const MaintenanceResult r = SavedTimetables::load(QStringLiteral("أ"), yes);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.message, SavedTimetables::failureText(DbError::make(EngineError::Damaged, {}), true));
    EXPECT_EQ(MarkedSet::bytes(folder.file(FileName::Main)), before);
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("TABLE_D.BAK"))));
}

TEST(SavedTimetables, DeleteRemovesTheCopyAndItsName)
{
    TestDataFolder folder;
    ASSERT_TRUE(SavedTimetables::save(QStringLiteral("أ"), yes).ok());
    // An empty name is refused as no choice before anything is deleted.
    EXPECT_EQ(SavedTimetables::remove(QString(), yes).message, SavedTimetables::noChoiceText());
    ASSERT_TRUE(SavedTimetables::remove(QStringLiteral("أ"), yes).ok());
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("TAB_0001.MDB"))));
    QList<SavedTimetables::Entry> entries;
    ASSERT_FALSE(SavedTimetables::list(entries).failed());
    EXPECT_TRUE(entries.isEmpty());
}

TEST(DiskCopy, SaveRefusesAFolderThatHoldsACopyAndTheProgramFolder)
{
    TestDataFolder folder;
    QTemporaryDir disk;
    ASSERT_TRUE(DiskCopy::save(disk.path()).ok());
    const QByteArray first = MarkedSet::bytes(QDir(disk.path()).filePath(FileName::Main));
    mark(folder.main(), QStringLiteral("تغيير"));
    // The copy is renamed to lower case; the next save still finds it as an existing copy,
    // refuses, and keeps its bytes.
    QFile::rename(QDir(disk.path()).filePath(FileName::Main), QDir(disk.path()).filePath(QStringLiteral("table_d.mdb")));
    EXPECT_EQ(DiskCopy::save(disk.path()).message, DiskCopy::existsText());
    EXPECT_EQ(MarkedSet::bytes(QDir(disk.path()).filePath(QStringLiteral("table_d.mdb"))), first);
    // Saving into the program folder itself is refused.
    EXPECT_EQ(DiskCopy::save(folder.path()).message, MaintenanceText::programFolderRefused());
}

TEST(DiskCopy, RestoreAsksKeepsTheFormerFileAndReadsTheValuesAgain)
{
    TestDataFolder folder;
    QTemporaryDir disk;
    mark(folder.main(), QStringLiteral("القرص"));
    folder.main().exec(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_MAX_CLASS = 9"));
    ASSERT_TRUE(DiskCopy::save(disk.path()).ok());
    mark(folder.main(), QStringLiteral("الحالي"));
    folder.main().exec(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_MAX_CLASS = 5"));
    folder.main().close();

    // A no answer cancels and keeps الحالي; a folder with no copy gives noDataText.
    EXPECT_EQ(DiskCopy::restore(disk.path(), [] { return false; }).end, MaintenanceResult::End::Cancelled);
    EXPECT_EQ(markOf(folder.file(FileName::Main)), QStringLiteral("الحالي"));
    QTemporaryDir empty;
    EXPECT_EQ(DiskCopy::restore(empty.path(), yes).message, DiskCopy::noDataText());

    // A yes answer restores the disk copy, keeps the former file as TABLE_D.BAK and reloads
    // SCHOOL_MAX_CLASS 9.
    ASSERT_TRUE(DiskCopy::restore(disk.path(), yes).ok());
    EXPECT_EQ(markOf(folder.file(FileName::Main)), QStringLiteral("القرص"));
    EXPECT_EQ(markOf(folder.file(QStringLiteral("TABLE_D.BAK"))), QStringLiteral("الحالي"));
    EXPECT_EQ(programValues().schoolMaxClass, 9);
}

}  // namespace
