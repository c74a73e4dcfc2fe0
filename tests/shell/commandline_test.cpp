/*
 * Runs CommandLine::parse over a table of argument lists. For each list it checks the help,
 * version and demo flags, the data folder, and whether an error text was set. It also checks that
 * the version text and the main window caption carry the same version number.
 */
#include <gtest/gtest.h>

#include "shell/appversion.h"
#include "shell/commandline.h"

namespace {

TEST(CommandLine, ReadsItsOptions)
{
    struct Case {
        QStringList args;
        bool help, version, demo;
        QString data;
        bool error;
    };
    const Case cases[] = {
        {{}, false, false, false, {}, false},
        {{QStringLiteral("--help")}, true, false, false, {}, false},
        {{QStringLiteral("-h")}, true, false, false, {}, false},
        {{QStringLiteral("--version")}, false, true, false, {}, false},
        {{QStringLiteral("--demo")}, false, false, true, {}, false},
        {{QStringLiteral("--data"), QStringLiteral("/srv/school")}, false, false, false, QStringLiteral("/srv/school"), false},
        {{QStringLiteral("--data=/srv/x"), QStringLiteral("--demo")}, false, false, true, QStringLiteral("/srv/x"), false},
        {{QStringLiteral("--data")}, false, false, false, {}, true},
        {{QStringLiteral("--nonsense")}, false, false, false, {}, true},
    };
    for (const Case& c : cases) {
        // A program name is put in front, as in argv, so the cases list only the options.
        const CommandLine line = CommandLine::parse(QStringList{QStringLiteral("timetable")} + c.args);
        // The joined arguments label any failure. The empty case gets an empty label.
        const std::string name = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(line.help, c.help) << name;
        EXPECT_EQ(line.version, c.version) << name;
        EXPECT_EQ(line.demo, c.demo) << name;
        EXPECT_EQ(line.dataFolder, c.data) << name;
        // The table records only whether an error text exists. Here that covers a --data with no
        // value and an unknown option.
        EXPECT_EQ(!line.error.isEmpty(), c.error) << name;
    }
}

TEST(CommandLine, TheVersionIsTheCaptionsVersion)
{
    EXPECT_EQ(CommandLine::versionText(), QStringLiteral("timetable 1.05.01\n"));
    EXPECT_TRUE(AppVersion::mainWindowCaption(QStringLiteral("T")).contains(QStringLiteral("1.05.01")));
}

}  // namespace
