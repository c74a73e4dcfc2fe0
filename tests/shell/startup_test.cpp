/*
 * Checks program startup. It covers making the data files in an empty folder and loading the
 * general values, and repairing a damaged main file while keeping the damaged copy. It also covers
 * leaving a file the repair cannot mend untouched, bounding repeated repairs, and pointing the
 * data folder elsewhere from the command line. ScriptedMessages records every message shown, which
 * the tests count and match.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "shell/mainfileload.h"
#include "shell/startup.h"
#include "store/datafiles.h"
#include "store/datafolder.h"
#include "store/installsettings.h"
#include "store/programvalues.h"

namespace {

TEST(Startup, AnEmptyFolderGetsEveryDataFileAndTheGeneralInformation)
{
    QTemporaryDir dir;
    ProgramValues& v = programValues();
    // The values are set to ones the defaults never give, so the checks below prove that
    // loadProgramValues overwrote them.
    v = ProgramValues{};
    v.schoolMaxDay = 1;
    v.schoolMaxClass = 1;
    v.startDayName.clear();
    v.startDayIndex = 0;
    v.timerRing = 0;

    ASSERT_FALSE(Startup::prepareProgramFolder(dir.path()).failed());
    for (const QString& name : {FileName::Main, FileName::Print, FileName::SavedIndex, FileName::TeacherScratch})
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();

    ScriptedMessages messages;
    EXPECT_TRUE(checkMainFileAtStart());
    EXPECT_TRUE(messages.shown.isEmpty());

    Database db;
    ASSERT_FALSE(openMainFile(db).failed());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM INITIAL_SCHOOL_VALUE")).toInt(), 1);
    ASSERT_FALSE(loadProgramValues(db).failed());
    EXPECT_EQ(v.schoolMaxDay, 5);
    EXPECT_EQ(v.schoolMaxClass, 7);
    EXPECT_EQ(v.startDayName, QStringLiteral("الأحد"));
    EXPECT_EQ(v.startDayIndex, 1);
    EXPECT_EQ(v.timerRing, 3);
}

// Overwrites a page near the end of the file, inside the course rows.
void damage(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(f.size() - 3 * 4096);
    f.write(QByteArray(4096, '\x55'));
}

TEST(Startup, ADamagedMainFileIsRepairedAndOpened)
{
    TestDataFolder folder;
    {
        Database& db = folder.main();
        Transaction tx(db);
        // 2000 rows make the file long enough that the overwritten page falls among the course
        // rows, not the schema.
        for (int i = 0; i < 2000; ++i)
            db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {QStringLiteral("مادة %1").arg(i)});
        ASSERT_FALSE(tx.commit().failed());
        db.close();
    }
    damage(folder.file(FileName::Main));

    ScriptedMessages messages;
    EXPECT_TRUE(checkMainFileAtStart());
    ASSERT_EQ(messages.shown.size(), 1);
    // The damaged original is kept beside the file with ".DAMAGED" appended, and the single
    // message names that path.
    const QString kept = folder.file(FileName::Main) + QStringLiteral(".DAMAGED");
    EXPECT_TRUE(messages.shown[0].contains(kept)) << messages.shown[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(kept));

    Database db;
    ASSERT_FALSE(openMainFile(db).failed());
    EXPECT_FALSE(db.verify().failed());
    EXPECT_GT(db.scalar(QStringLiteral("SELECT count(*) FROM COURSE")).toInt(), 0);
}

TEST(Startup, AFileTheRepairCannotMendIsReportedAndLeftAsItWas)
{
    TestDataFolder folder;
    const QString path = folder.file(FileName::Main);
    // 8192 bytes of 'z' are not a database the repair can work from. The file must be left byte
    // for byte as written, with no ".DAMAGED" copy made.
    const QByteArray garbage(8192, 'z');
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(garbage);
    }

    ScriptedMessages messages;
    EXPECT_FALSE(checkMainFileAtStart());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("لم يتمكن البرنامج من اصلاحه")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), garbage);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".DAMAGED")));
}

TEST(Startup, RepairsAreBoundedAndOtherErrorsAreNotRepaired)
{
    // A Damaged error is repaired and loaded again, up to MaxMainFileRepairs + 1 loads with one
    // message each. FileInUse is not repaired: one load and one message.
    struct Case {
        int error;
        int loads;          // how often the load runs
        int messages;       // messages shown
        const char* last;   // the last message begins with this
    } cases[] = {
        {EngineError::Damaged, MaxMainFileRepairs + 1, MaxMainFileRepairs + 1, "ملف البيانات TABLE_D.MDB ما زال تالفا"},
        {EngineError::FileInUse, 1, 1, "خطأ غير متوقع الرجاء مراجعة الشركة3196"},
    };
    for (const Case& c : cases) {
        TestDataFolder folder;
        ScriptedMessages messages;
        int loads = 0;
        EXPECT_FALSE(loadMainFile([&](Database&) {
            ++loads;
            return DbError::make(c.error, QStringLiteral("test"));
        }));
        EXPECT_EQ(loads, c.loads) << c.error;
        ASSERT_EQ(messages.shown.size(), c.messages) << c.error;
        EXPECT_TRUE(messages.shown.last().startsWith(QString::fromUtf8(c.last))) << messages.shown.last().toStdString();
    }
}

// --data names the folder the program works in: the data files are made there
// and its own timetable.ini is read; the program's folder stays untouched.
TEST(Startup, TheCommandLinesFolderHoldsTheDataFiles)
{
    QTemporaryDir program, school;
    QFile ini(QDir(school.path()).filePath(QStringLiteral("timetable.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[app]\ntitle=school\n");
    ini.close();
    // prepareDataFolder changes the process-wide install settings (the title becomes "school"), so
    // they are saved here and restored at the end for the tests that follow.
    const InstallSettings before = installSettings();

    ASSERT_FALSE(Startup::prepareDataFolder(program.path(), school.path()).failed());
    EXPECT_EQ(dataFilePath(FileName::Main), QDir(school.path()).filePath(FileName::Main));
    EXPECT_TRUE(QFileInfo::exists(QDir(school.path()).filePath(FileName::Main)));
    EXPECT_FALSE(QFileInfo::exists(QDir(program.path()).filePath(FileName::Main)));
    EXPECT_EQ(applicationTitle(), QStringLiteral("school"));
    setInstallSettings(before);
}

}  // namespace
