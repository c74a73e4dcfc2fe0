#include <gtest/gtest.h>

#include "check/checksummary.h"
#include "check/entereddatacheck.h"
#include "common/benchrun.h"
#include "common/schoolfixture.h"

namespace {

// With findings, "check" ends on how many it found, as the screen does.
TEST(CheckCommand, EndsOnTheFindingsItListed)
{
    SchoolFile file;
    file.f.grade(QStringLiteral("الأول"), 1, 7);
    QStringList expected;
    ASSERT_FALSE(checkEnteredData(file.db, expected).failed());
    ASSERT_GT(checkFindingCount(expected), 0);
    file.db.close();
    QString out;
    ASSERT_EQ(runBench({QStringLiteral("check"), file.folder.path()}, &out), 0);
    EXPECT_EQ(out, (expected << checkFindingsText(expected)).join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

}  // namespace
