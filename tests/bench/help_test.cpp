/*
 * Checks that the bench help lists every command summary on its own line, with the name padded to
 * eleven columns, and that benchCommand recognizes each listed name.
 */
#include <gtest/gtest.h>

#include "bench/commands.h"

namespace {

TEST(BenchHelp, ListsEveryCommandOnALineOfItsOwn)
{
    const QString help = benchHelp(QStringLiteral("usage\n"));
    const QList<BenchCommandSummary> commands = benchCommandSummaries();
    EXPECT_EQ(commands.size(), 11);
    for (const BenchCommandSummary& c : commands) {
        BenchCapture capture;
        // A return of -1 would mean the name is unknown; BenchCapture keeps the command's output
        // out of the test log.
        EXPECT_NE(benchCommand(c.name, {}), -1) << c.name.toStdString();
        EXPECT_TRUE(help.contains(QStringLiteral("  ") + c.name.leftJustified(11) + c.line + QLatin1Char('\n')))
            << c.name.toStdString();
    }
}

}  // namespace
