/*
 * Tests that restore, backup and compaction never leave a half-replaced set. SeamTest makes step k
 * of the operation fail and KillTest stops it before step k, for k = 1, 2, ... until k passes the
 * number of steps the run took. After each run the replaced folder must hold its former set or the
 * finished one, with no temporary file. The FileSteps hooks are reset with failStep(0) after each
 * run, before settling or a rerun touches files. Further tests cover a cut-off backup into a new
 * folder, a journal cut short, and what a restore keeps and reloads.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "maintenance/backup.h"
#include "maintenance/compaction.h"
#include "maintenance/filesteps.h"
#include "maintenance/restore.h"
#include "maintenance/setswitch.h"
#include "markedset.h"
#include "store/programvalues.h"

namespace {

// Marker lists for a whole set: three equal markers, in the order MarkedSet::markers returns them.
const QStringList OldSet{QStringLiteral("قديم"), QStringLiteral("قديم"), QStringLiteral("قديم")};
const QStringList NewSet{QStringLiteral("جديد"), QStringLiteral("جديد"), QStringLiteral("جديد")};

struct SeamCase {
    const char* name;
    // Runs the operation in a program folder marked "قديم" and a backup
    // folder marked "جديد"; returns the folder whose set it replaces.
    std::function<QString(const TestDataFolder&, const QString& other, bool& ok)> run;
    QStringList after;  // the markers of that folder after a whole run
};

class SeamTest : public ::testing::TestWithParam<int> {};

// Backup copies the program set (قديم) over the backup folder, so that folder ends with OldSet.
// Compaction rewrites the program set in place, so its markers after a whole run equal those
// before it.
const SeamCase Cases[] = {
    {"restore",
     [](const TestDataFolder& program, const QString& other, bool& ok) {
         ok = restoreFiles(other).ok();
         return program.path();
     },
     NewSet},
    {"backup",
     [](const TestDataFolder&, const QString& other, bool& ok) {
         // The callback answers yes to any question the backup asks.
         ok = backupFiles(other, [] { return true; }).ok();
         return other;
     },
     OldSet},
    {"compact",
     [](const TestDataFolder& program, const QString&, bool& ok) {
         ok = compactProgramFiles().ok();
         return program.path();
     },
     OldSet},
};

// Whatever step fails, the folder holds one whole set and no temporary file.
TEST_P(SeamTest, EveryFailedStepLeavesAWholeSet)
{
    const SeamCase& c = Cases[GetParam()];
    // Each pass builds fresh folders, so a failure at one k can't carry over into the next.
    for (int k = 1;; ++k) {
        TestDataFolder program;
        QTemporaryDir other;
        MarkedSet::write(program.path(), QStringLiteral("قديم"));
        MarkedSet::write(other.path(), QStringLiteral("جديد"));
        // The replaced folder is the backup folder for a backup and the program folder otherwise,
        // matching what run returns.
        const QString replaced = c.name == std::string("backup") ? other.path() : program.path();
        const QStringList before = MarkedSet::markers(replaced);

        FileSteps::failStep(k);
        bool ok = false;
        c.run(program, other.path(), ok);
        // stepsTaken is read before the reset; once k exceeds it, no step failed. Example: an
        // operation of 5 steps fails at k = 1 to 5 and runs whole at k = 6, which ends the loop.
        const int steps = FileSteps::stepsTaken();
        FileSteps::failStep(0);

        const QStringList now = MarkedSet::markers(replaced);
        EXPECT_TRUE(now == before || now == c.after) << c.name << " k=" << k << " " << now.join(QLatin1Char(',')).toStdString();
        // ok must be true exactly when the set was replaced whole and no step was made to fail. A
        // reported success with the former set, or a failure with the finished one, breaks this.
        EXPECT_EQ(ok, now == c.after && k > steps) << c.name << " k=" << k;
        EXPECT_TRUE(MarkedSet::temporaries(program.path()).isEmpty()) << c.name << " k=" << k;
        EXPECT_TRUE(MarkedSet::temporaries(other.path()).isEmpty()) << c.name << " k=" << k;
        if (k > steps) {
            EXPECT_TRUE(ok) << c.name;
            // k is then steps + 1, so this demands at least three steps.
            EXPECT_GE(k, 4) << "the operation takes several steps";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, SeamTest, ::testing::Range(0, int(std::size(Cases))),
                         [](const auto& info) { return std::string(Cases[info.param].name); });

class KillTest : public ::testing::TestWithParam<int> {};

// Killed before any step, then one plain command opens the folder (it is
// settled): the folder holds one whole set, the former or the new; after a
// restore's switch the former set stands whole in SaveRestoreData; and the
// interrupted command, run again, succeeds.
TEST_P(KillTest, AKillAtAnyStepLeavesOneWholeSetAndARerunSucceeds)
{
    const SeamCase& c = Cases[GetParam()];
    const bool backup = c.name == std::string("backup");
    const bool restore = c.name == std::string("restore");
    for (int k = 1;; ++k) {
        TestDataFolder program;
        QTemporaryDir other;
        MarkedSet::write(program.path(), QStringLiteral("قديم"));
        MarkedSet::write(other.path(), QStringLiteral("جديد"));
        const QString replaced = backup ? other.path() : program.path();
        const QStringList before = MarkedSet::markers(replaced);

        // The run stops before step k, as if the process were killed there.
        FileSteps::stopBeforeStep(k);
        bool ok = false;
        c.run(program, other.path(), ok);
        const int steps = FileSteps::stepsTaken();
        FileSteps::failStep(0);

        // Settling must finish or undo the cut-off operation without error, leaving one of the two
        // whole sets checked next.
        const DbError settled = backup ? settleFolder(other.path()) : settleProgramFolder();
        EXPECT_FALSE(settled.failed()) << c.name << " k=" << k << " " << settled.text.toStdString();
        const QStringList now = MarkedSet::markers(replaced);
        EXPECT_TRUE(now == before || now == c.after) << c.name << " k=" << k << " " << now.join(QLatin1Char(',')).toStdString();
        // When a restore got as far as switching the set in, the former set must stand whole in
        // the keep folder, under names ending in Bak.
        if (restore && now == c.after) {
            EXPECT_EQ(MarkedSet::markers(restoreKeepFolder(), QStringLiteral("Bak")), before) << "k=" << k;
        }
        EXPECT_TRUE(MarkedSet::temporaries(program.path()).isEmpty()) << c.name << " k=" << k;
        EXPECT_TRUE(MarkedSet::temporaries(other.path()).isEmpty()) << c.name << " k=" << k;

        bool again = false;
        // Rerunning the same operation must succeed from whatever state settling left and give the
        // finished markers.
        c.run(program, other.path(), again);
        EXPECT_TRUE(again) << c.name << " k=" << k;
        EXPECT_EQ(MarkedSet::markers(replaced), c.after) << c.name << " k=" << k;
        if (k > steps) {
            EXPECT_TRUE(ok) << c.name;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, KillTest, ::testing::Range(0, int(std::size(Cases))),
                         [](const auto& info) { return std::string(Cases[info.param].name); });

// A backup into a new folder that was killed at any step is finished or
// replaced by the next run without a question.
TEST(SafeCopy, ABackupCutOffAnywhereIsRunAgainWithoutAQuestion)
{
    for (int k = 1;; ++k) {
        TestDataFolder program;
        QTemporaryDir other;
        // The program is marked جديد, so the finished backup reads NewSet.
        MarkedSet::write(program.path(), QStringLiteral("جديد"));
        FileSteps::stopBeforeStep(k);
        const bool ok = backupFiles(other.path(), [] { return true; }).ok();
        const int steps = FileSteps::stepsTaken();
        FileSteps::failStep(0);
        if (k > steps) {
            EXPECT_TRUE(ok);
            break;
        }

        int asked = 0;
        // The second run's question callback counts its calls and would refuse. Success with zero
        // calls shows a cut-off backup is not treated as an existing one to overwrite.
        const MaintenanceResult r = backupFiles(other.path(), [&] { ++asked; return false; });
        EXPECT_TRUE(r.ok()) << "k=" << k << " " << r.message.toStdString();
        EXPECT_EQ(asked, 0) << "k=" << k;
        EXPECT_EQ(MarkedSet::markers(other.path()), NewSet) << "k=" << k;
    }
}

TEST(SafeCopy, AJournalCutShortIsTidiedAndNothingChanges)
{
    TestDataFolder program;
    MarkedSet::write(program.path(), QStringLiteral("قديم"));
    // The manifest first round-trips through toBytes and fromBytes; dropping its last 10 bytes
    // makes fromBytes fail.
    SetManifest m;
    m.id = QStringLiteral("x");
    m.files << SetMember{FileName::Main, 10, QByteArray(64, 'a'), false, -1, {}};
    const QByteArray whole = m.toBytes();
    SetManifest read;
    ASSERT_TRUE(SetManifest::fromBytes(whole, read));
    EXPECT_EQ(read.files.value(0).name, FileName::Main);
    EXPECT_FALSE(SetManifest::fromBytes(whole.left(whole.size() - 10), read));

    // A journal cut short and a leftover .~new file are written into the folder; settling must
    // report Tidied, leave no temporary file and keep the old set.
    MarkedSet::writeBytes(program.file(journalFileName()), whole.left(whole.size() - 10));
    MarkedSet::writeBytes(program.file(FileName::Main + QStringLiteral(".~new")), QByteArray(10, 'a'));
    // what starts as Clean, so Tidied can only come from settleFolder.
    Settled what = Settled::Clean;
    ASSERT_FALSE(settleFolder(program.path(), &what).failed());
    EXPECT_EQ(what, Settled::Tidied);
    EXPECT_TRUE(MarkedSet::temporaries(program.path()).isEmpty());
    EXPECT_EQ(MarkedSet::markers(program.path()), OldSet);
}

TEST(SafeCopy, RestoreKeepsTheFormerSetAndReloadsTheProgramValues)
{
    TestDataFolder program;
    QTemporaryDir other;
    MarkedSet::write(program.path(), QStringLiteral("قديم"));
    MarkedSet::write(other.path(), QStringLiteral("جديد"));
    {
        Database db;
        ASSERT_FALSE(db.open(QDir(other.path()).filePath(FileName::Main)).failed());
        // The backup's main file gets SCHOOL_MAX_DAY 6 and SCHOOL_MAX_CLASS 9, which programValues
        // must show after the restore.
        db.exec(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_MAX_DAY = 6, SCHOOL_MAX_CLASS = 9"));
    }
    // Names in another letter case are found.
    QFile::rename(QDir(other.path()).filePath(FileName::Print), QDir(other.path()).filePath(QStringLiteral("Table_p.mdb")));

    const MaintenanceResult r = restoreFiles(other.path());
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(MarkedSet::markers(program.path()), NewSet);
    {
        Database kept;
        // The former main file is kept in restoreKeepFolder() with Bak after its name, and it
        // still holds قديم.
        ASSERT_FALSE(kept.open(QDir(restoreKeepFolder()).filePath(FileName::Main + QStringLiteral("Bak"))).failed());
        EXPECT_EQ(kept.scalar(QStringLiteral("SELECT SCHOOL_DESC FROM INITIAL_SCHOOL_VALUE")).toString(), QStringLiteral("قديم"));
    }
    for (const QString& name : {FileName::SavedIndex, FileName::Main, FileName::Print})
        EXPECT_TRUE(QFileInfo::exists(QDir(restoreKeepFolder()).filePath(name + QStringLiteral("Bak")))) << name.toStdString();
    EXPECT_EQ(programValues().schoolMaxDay, 6);
    EXPECT_EQ(programValues().schoolMaxClass, 9);
}

}  // namespace
