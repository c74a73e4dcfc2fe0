/*
 * Tests compactProgramFiles on a test data folder. A file held open stops it with the in-use
 * message and leaves the bytes untouched. A file of junk bytes is named and left as it is. A
 * damaged main file is rebuilt, with the damaged one kept under a .DAMAGED name. A repair that
 * cannot carry every row ends Incomplete and notes the rows left behind. The repair cases also
 * check that the rebuilt file passes checkDataFile and that no temporary file is left.
 */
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
    // main() opens the main file and the handle stays open for the whole test, so compaction finds
    // the files in use.
    program.main();
    // The print file's bytes are taken before and compared after, to show the refusal wrote
    // nothing, not even to a file other than the one held open.
    const QByteArray before = MarkedSet::bytes(program.file(FileName::Print));
    const MaintenanceResult r = compactProgramFiles();
    EXPECT_EQ(r.message, MaintenanceText::filesInUse());
    EXPECT_EQ(MarkedSet::bytes(program.file(FileName::Print)), before);
}

TEST(Compaction, AFileThatIsNoDatabaseIsNamedAndLeftAlone)
{
    TestDataFolder program;
    // Replaces the print file with 8192 bytes of 'z', which is not a database; the same bytes must
    // still be there afterwards.
    MarkedSet::writeBytes(program.file(FileName::Print), QByteArray(8192, 'z'));
    const MaintenanceResult r = compactProgramFiles();
    EXPECT_FALSE(r.ok());
    // The expected text is built from the absolute path of the print file, the form in which the
    // message names it.
    EXPECT_EQ(r.message, MaintenanceText::unrecognisedFile(QFileInfo(program.file(FileName::Print)).absoluteFilePath()));
    EXPECT_EQ(MarkedSet::bytes(program.file(FileName::Print)), QByteArray(8192, 'z'));
}

TEST(Compaction, ADamagedMainFileIsRepairedAndTheDamagedOneKept)
{
    TestDataFolder program;
    MarkedSet::damagePage(program.file(FileName::Main));
    const MaintenanceResult r = compactProgramFiles();
    // ASSERT stops here so the later checks don't run on a failed result; the streamed message
    // shows the reason.
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.message, MaintenanceText::compactDone());
    // Exactly one note is expected, and the damaged original must stay beside the repaired file
    // under the .DAMAGED suffix.
    ASSERT_EQ(r.notes.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(program.file(FileName::Main + QStringLiteral(".DAMAGED"))));
    EXPECT_FALSE(checkDataFile(program.file(FileName::Main), DataFile::Main).failed());
    EXPECT_TRUE(MarkedSet::temporaries(program.path()).isEmpty());
}

TEST(Compaction, ARepairThatCouldNotMoveEveryRowSaysSo)
{
    TestDataFolder program;
    // Check constraints are switched off on this connection, so the next UPDATE is stored even if
    // a constraint would refuse its values.
    program.main().exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    program.main().exec(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_DESC = 'مدرسة النور', SCHOOL_MAX_DAY = 9"));
    // The file is closed before it is damaged and compacted; left open, compaction would report
    // the files in use.
    program.main().close();
    MarkedSet::damagePage(program.file(FileName::Main));
    const MaintenanceResult r = compactProgramFiles();
    // The run ends Incomplete, not failed: the repaired file still passes the check, while the
    // note names the table with row numbers 0 and 1, joined by the Arabic comma, and a
    // .UNMOVED.txt file.
    EXPECT_EQ(r.end, MaintenanceResult::End::Incomplete);
    EXPECT_EQ(r.message, MaintenanceText::notEveryRowMoved());
    ASSERT_EQ(r.notes.size(), 1);
    EXPECT_TRUE(r.notes[0].contains(QStringLiteral("INITIAL_SCHOOL_VALUE: 0، 1"))) << r.notes[0].toStdString();
    EXPECT_TRUE(r.notes[0].contains(QStringLiteral(".UNMOVED.txt")));
    EXPECT_FALSE(checkDataFile(program.file(FileName::Main), DataFile::Main).failed());
    EXPECT_TRUE(MarkedSet::temporaries(program.path()).isEmpty());
}

}  // namespace
