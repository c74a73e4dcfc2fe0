#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "maintenance/compaction.h"
#include "maintenance/filecheck.h"
#include "maintenance/maintenancetexts.h"
#include "markedset.h"

namespace {

TEST(Compaction, AnOpenScreenKeepsEveryFileAsItIs)
{
    TestDataFolder program;
    program.main();
    const QByteArray before = MarkedSet::bytes(program.file(FileName::Print));
    const MaintenanceResult r = compactProgramFiles();
    EXPECT_EQ(r.message, MaintenanceText::filesInUse());
    EXPECT_EQ(MarkedSet::bytes(program.file(FileName::Print)), before);
}

TEST(Compaction, AFileThatIsNoDatabaseIsNamedAndLeftAlone)
{
    TestDataFolder program;
    MarkedSet::writeBytes(program.file(FileName::Print), QByteArray(8192, 'z'));
    const MaintenanceResult r = compactProgramFiles();
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.message, MaintenanceText::unrecognisedFile(QFileInfo(program.file(FileName::Print)).absoluteFilePath()));
    EXPECT_EQ(MarkedSet::bytes(program.file(FileName::Print)), QByteArray(8192, 'z'));
}

TEST(Compaction, ADamagedMainFileIsRepairedAndTheDamagedOneKept)
{
    TestDataFolder program;
    MarkedSet::damagePage(program.file(FileName::Main));
    const MaintenanceResult r = compactProgramFiles();
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.message, MaintenanceText::compactDone());
    ASSERT_EQ(r.notes.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(program.file(FileName::Main + QStringLiteral(".DAMAGED"))));
    EXPECT_FALSE(checkDataFile(program.file(FileName::Main), DataFile::Main).failed());
    EXPECT_TRUE(MarkedSet::temporaries(program.path()).isEmpty());
}

}  // namespace
