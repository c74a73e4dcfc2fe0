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
#include "markedset.h"
#include "store/programvalues.h"

namespace {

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

const SeamCase Cases[] = {
    {"restore",
     [](const TestDataFolder& program, const QString& other, bool& ok) {
         ok = restoreFiles(other).ok();
         return program.path();
     },
     NewSet},
    {"backup",
     [](const TestDataFolder&, const QString& other, bool& ok) {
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
    for (int k = 1;; ++k) {
        TestDataFolder program;
        QTemporaryDir other;
        MarkedSet::write(program.path(), QStringLiteral("قديم"));
        MarkedSet::write(other.path(), QStringLiteral("جديد"));
        const QString replaced = c.name == std::string("backup") ? other.path() : program.path();
        const QStringList before = MarkedSet::markers(replaced);

        FileSteps::failStep(k);
        bool ok = false;
        c.run(program, other.path(), ok);
        const int steps = FileSteps::stepsTaken();
        FileSteps::failStep(0);

        const QStringList now = MarkedSet::markers(replaced);
        EXPECT_TRUE(now == before || now == c.after) << c.name << " k=" << k << " " << now.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(ok, now == c.after && k > steps) << c.name << " k=" << k;
        EXPECT_TRUE(MarkedSet::temporaries(program.path()).isEmpty()) << c.name << " k=" << k;
        EXPECT_TRUE(MarkedSet::temporaries(other.path()).isEmpty()) << c.name << " k=" << k;
        if (k > steps) {
            EXPECT_TRUE(ok) << c.name;
            EXPECT_GE(k, 4) << "the operation takes several steps";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, SeamTest, ::testing::Range(0, int(std::size(Cases))),
                         [](const auto& info) { return std::string(Cases[info.param].name); });

TEST(SafeCopy, RestoreKeepsTheFormerSetAndReloadsTheProgramValues)
{
    TestDataFolder program;
    QTemporaryDir other;
    MarkedSet::write(program.path(), QStringLiteral("قديم"));
    MarkedSet::write(other.path(), QStringLiteral("جديد"));
    {
        Database db;
        ASSERT_FALSE(db.open(QDir(other.path()).filePath(FileName::Main)).failed());
        db.exec(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_MAX_DAY = 6, SCHOOL_MAX_CLASS = 9"));
    }
    // Names in another letter case are found.
    QFile::rename(QDir(other.path()).filePath(FileName::Print), QDir(other.path()).filePath(QStringLiteral("Table_p.mdb")));

    const MaintenanceResult r = restoreFiles(other.path());
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(MarkedSet::markers(program.path()), NewSet);
    {
        Database kept;
        ASSERT_FALSE(kept.open(QDir(restoreKeepFolder()).filePath(FileName::Main + QStringLiteral("Bak"))).failed());
        EXPECT_EQ(kept.scalar(QStringLiteral("SELECT SCHOOL_DESC FROM INITIAL_SCHOOL_VALUE")).toString(), QStringLiteral("قديم"));
    }
    for (const QString& name : {FileName::SavedIndex, FileName::Main, FileName::Print})
        EXPECT_TRUE(QFileInfo::exists(QDir(restoreKeepFolder()).filePath(name + QStringLiteral("Bak")))) << name.toStdString();
    EXPECT_EQ(programValues().schoolMaxDay, 6);
    EXPECT_EQ(programValues().schoolMaxClass, 9);
}

}  // namespace
