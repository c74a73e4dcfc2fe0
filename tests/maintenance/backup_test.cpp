/*
 * Tests backupFiles, which copies the program's data files into a chosen folder. The tests cover
 * the yes-or-no callback, refusal of the program folder and the root, error messages made of words
 * plus a number, and folder names with quotes. isValidFolderName is checked on its own. MarkedSet
 * writes marked files and reads back their markers, bytes and temporary files.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "maintenance/backup.h"
#include "maintenance/datafilenames.h"
#include "maintenance/filesteps.h"
#include "maintenance/maintenancetexts.h"
#include "markedset.h"

namespace {

TEST(Backup, AsksOnceAndNoLeavesTheOldBackupAsItWas)
{
    TestDataFolder program;
    QTemporaryDir other;
    MarkedSet::write(program.path(), QStringLiteral("جديد"));
    MarkedSet::write(other.path(), QStringLiteral("قديم"));
    // The old main file's bytes are kept so the test can show that the cancelled run leaves it
    // unchanged.
    const QByteArray before = MarkedSet::bytes(QDir(other.path()).filePath(FileName::Main));

    int asked = 0;
    // The folder already holds a backup, so the callback is asked once, and returning false
    // cancels the run.
    MaintenanceResult r = backupFiles(other.path(), [&] { ++asked; return false; });
    EXPECT_EQ(r.end, MaintenanceResult::End::Cancelled);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(MarkedSet::bytes(QDir(other.path()).filePath(FileName::Main)), before);

    asked = 0;
    r = backupFiles(other.path(), [&] { ++asked; return true; });
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(asked, 1);
    // After a confirmed run, all three files carry the program's marker.
    EXPECT_EQ(MarkedSet::markers(other.path()), QStringList(3, QStringLiteral("جديد")));
}

TEST(Backup, TheProgramFolderIsRefusedHoweverItIsReached)
{
    TestDataFolder program;
    QTemporaryDir outside;
    QDir(program.path()).mkdir(QStringLiteral("database"));
    QFile::link(program.path(), QDir(outside.path()).filePath(QStringLiteral("link")));
    // The same folder reached by its path, through a symbolic link, or through a subfolder and
    // '..', and also a folder inside it, must all be refused.
    const QString ways[] = {
        program.path(),
        QDir(outside.path()).filePath(QStringLiteral("link")),
        program.path() + QStringLiteral("/database/.."),
        program.path() + QStringLiteral("/database"),
    };
    for (const QString& way : ways) {
        const MaintenanceResult r = backupFiles(way, [] { return true; });
        EXPECT_EQ(r.message, MaintenanceText::programFolderRefused()) << way.toStdString();
    }
    EXPECT_EQ(backupFiles(QStringLiteral("/"), [] { return true; }).message, MaintenanceText::rootRefused());
    // Refused runs leave no temporary files behind.
    EXPECT_TRUE(MarkedSet::temporaries(program.path()).isEmpty());
}

// A failure says in words what went wrong, with its number beside them:
// never "disk full" for a folder in the way, never a number alone.
TEST(Backup, AFailureSaysWhatWentWrong)
{
    TestDataFolder program;
    MarkedSet::write(program.path(), QStringLiteral("جديد"));
    QTemporaryDir outside;
    // A folder with the main file's name blocks copying that file, which gives PathTaken.
    ASSERT_TRUE(QDir(outside.path()).mkdir(FileName::Main));
    const struct {
        QString folder;
        int number;
    } cases[] = {
        {outside.path(), FileError::PathTaken},
        {QDir(outside.path()).filePath(QStringLiteral("غير موجود")), EngineError::InvalidPath},
    };
    for (const auto& c : cases) {
        const MaintenanceResult r = backupFiles(c.folder, [] { return true; });
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.message.startsWith(MaintenanceText::errorWords(c.number) + QStringLiteral("  ErrNo:  ")
                                         + QString::number(c.number)))
            << r.message.toStdString();
        EXPECT_FALSE(r.message.contains(QStringLiteral("ممتلئ")));
    }
    EXPECT_TRUE(MarkedSet::temporaries(outside.path()).isEmpty());
}

TEST(Backup, AFolderNameIsOnlyAName)
{
    TestDataFolder program;
    MarkedSet::write(program.path(), QStringLiteral("جديد"));
    QTemporaryDir outside;
    const QString folder = QDir(outside.path()).filePath(QStringLiteral("a'; DROP TABLE x; -- نسخة"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The folder is new and empty, so the false answer does not cancel the run, and the quotes and
    // SQL words in its name change nothing.
    const MaintenanceResult r = backupFiles(folder, [] { return false; });
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(MarkedSet::markers(folder), QStringList(3, QStringLiteral("جديد")));
}

TEST(Backup, NewFolderNames)
{
    // Names that are empty, blank, made only of dots, or contain either kind of slash are refused.
    for (const char* bad : {"", "  ", ".", "..", "a/b", "a\\b"})
        EXPECT_FALSE(isValidFolderName(QString::fromUtf8(bad))) << bad;
    for (const char* good : {"نسخة 2026", "a.b", "a'; DROP TABLE x; --"})
        EXPECT_TRUE(isValidFolderName(QString::fromUtf8(good))) << good;
}

}  // namespace
