/*
 * Checks how DataFolder::locate chooses the data folder and the settings file. SetUp points the
 * XDG data and configuration homes into a temporary directory, clears the program's own
 * environment variable and lays out an installed program. TearDown puts the three variables back
 * as they were. ensureDataFiles creates the data files in the chosen folder.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "store/database.h"
#include "store/datafiles.h"
#include "store/datafolder.h"
#include "store/installsettings.h"
#include "store/schema.h"

namespace {

// A temporary home: the user's data and configuration folders, an installed
// program (bin/ beside share/timetable/timetable.ini) and no TIMETABLE_DATA_DIR.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A variable that was not set is saved as a null QByteArray, which TearDown takes as
        // "unset it again".
        for (int i = 0; i < 3; ++i)
            saved[i] = qEnvironmentVariableIsSet(names[i]) ? qgetenv(names[i]) : QByteArray();
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        qunsetenv(DataFolder::EnvironmentVariable);
        QDir(home.path()).mkpath(QStringLiteral("usr/bin"));
        QDir(home.path()).mkpath(QStringLiteral("usr/share/timetable"));
        writeIni(home.filePath(QStringLiteral("usr/share/timetable/timetable.ini")), QStringLiteral("installed"));
    }
    void TearDown() override
    {
        for (int i = 0; i < 3; ++i) {
            if (saved[i].isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], saved[i]);
        }
    }
    static void writeIni(const QString& path, const QString& title)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[app]\ntitle=" + title.toUtf8() + "\n");
    }
    QString program() const { return home.filePath(QStringLiteral("usr/bin")); }
    QString userData() const { return home.filePath(QStringLiteral("data/timetable")); }

    static constexpr const char* names[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", DataFolder::EnvironmentVariable};
    QTemporaryDir home;
    QByteArray saved[3];
};

TEST_F(DataFolderTest, AnInstalledProgramKeepsItsDataInTheUsersFolderAndFindsItOnTheSecondStart)
{
    // The second argument (false) says the program folder is not writable and the third gives no
    // command-line folder. The data goes to timetable under XDG_DATA_HOME, and that folder is
    // created.
    const DataFolder::Location first = DataFolder::locate(program(), false, {});
    EXPECT_EQ(first.dataFolder, userData());
    ASSERT_TRUE(QFileInfo(userData()).isDir());
    EXPECT_EQ(loadInstallSettingsFile(first.settingsFile).title, QStringLiteral("installed"));
    ASSERT_FALSE(ensureDataFiles(first.dataFolder).failed());
    for (const QString& name : {FileName::Main, FileName::Print, FileName::SavedIndex, FileName::TeacherScratch}) {
        EXPECT_TRUE(QFileInfo::exists(QDir(userData()).filePath(name))) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QDir(program()).filePath(name))) << name.toStdString();
    }
    {
        // The table made here is a mark: finding it on the second start proves the files were
        // reused, not recreated.
        Database db;
        ASSERT_FALSE(db.open(QDir(userData()).filePath(FileName::Main), Database::OpenMode::MustExist).failed());
        ASSERT_FALSE(db.exec(QStringLiteral("CREATE TABLE kept_mark (x INTEGER)")).failed());
    }

    // The second start: the same folder, the same files; the user's own settings win.
    writeIni(home.filePath(QStringLiteral("config/timetable/timetable.ini")), QStringLiteral("mine"));
    // Now a timetable.ini exists under the user's configuration home, and it is preferred to the
    // installed one.
    const DataFolder::Location second = DataFolder::locate(program(), false, {});
    EXPECT_EQ(second.dataFolder, userData());
    EXPECT_EQ(loadInstallSettingsFile(second.settingsFile).title, QStringLiteral("mine"));
    ASSERT_FALSE(ensureDataFiles(second.dataFolder).failed());
    Database db;
    ASSERT_FALSE(db.open(QDir(userData()).filePath(FileName::Main), Database::OpenMode::MustExist).failed());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'kept_mark'")).toInt(), 1);
}

TEST_F(DataFolderTest, AWritableProgramFolderKeepsEverythingBesideTheProgram)
{
    QTemporaryDir folder;
    // With only the folder given, a writable program folder holds both the data and timetable.ini,
    // and no user data folder is created.
    const DataFolder::Location where = DataFolder::locate(folder.path());
    EXPECT_EQ(where.dataFolder, QDir::cleanPath(folder.path()));
    EXPECT_EQ(where.settingsFile, QDir(folder.path()).filePath(QStringLiteral("timetable.ini")));
    EXPECT_FALSE(QFileInfo::exists(userData()));
}

TEST_F(DataFolderTest, TheEnvironmentAndTheCommandLineNameTheDataFolder)
{
    QTemporaryDir shared, named;
    qputenv(DataFolder::EnvironmentVariable, shared.path().toUtf8());
    // The environment variable names the data folder whether or not the program folder is
    // writable, and a command-line folder takes precedence over it.
    for (const bool writable : {true, false}) {
        EXPECT_EQ(DataFolder::locate(program(), writable, {}).dataFolder, QDir::cleanPath(shared.path()));
        EXPECT_EQ(DataFolder::locate(program(), writable, named.path()).dataFolder, QDir::cleanPath(named.path()));
    }
    // A school's folder with its own timetable.ini uses it.
    writeIni(QDir(named.path()).filePath(QStringLiteral("timetable.ini")), QStringLiteral("school"));
    EXPECT_EQ(loadInstallSettingsFile(DataFolder::locate(program(), false, named.path()).settingsFile).title,
              QStringLiteral("school"));
    EXPECT_FALSE(QFileInfo::exists(userData()));
}

TEST_F(DataFolderTest, AFolderUnderUsrIsNotTheProgramsOwnEvenForRoot)
{
    // Paths under /usr are refused by location alone, with or without a trailing slash and without
    // any write attempt.
    EXPECT_FALSE(DataFolder::programFolderIsWritable(QStringLiteral("/usr/bin")));
    EXPECT_FALSE(DataFolder::programFolderIsWritable(QStringLiteral("/usr/local/bin/")));
    EXPECT_TRUE(DataFolder::programFolderIsWritable(home.path()));
}

TEST_F(DataFolderTest, AFolderWithoutWriteAccessIsNotTheProgramsOwn)
{
    // Root can write through missing permission bits, so the permission case below would not hold.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    QTemporaryDir folder;
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(DataFolder::programFolderIsWritable(folder.path()));
    // Write access is given back, which makes the folder count again and lets QTemporaryDir remove
    // it.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(DataFolder::programFolderIsWritable(folder.path()));
}

}  // namespace
