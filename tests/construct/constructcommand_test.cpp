/*
 * Drives the construct command end to end through runBench and checks its exit code and the JSON
 * object it prints on standard output. Unusable folders or arguments must give exit code 2, a
 * message on standard error and nothing on standard output. A complete timetable gives 0, tries
 * that stop without one give 1, and a completion search that proves none exists gives 3. Each run
 * reads and writes the folder it is given, so a later run in a test sees what the fixture and
 * earlier runs changed.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/benchrun.h"
#include "common/coursenames.h"
#include "common/datafolder.h"
#include "common/resulttables.h"
#include "common/schoolfixture.h"
#include "store/database.h"
#include "store/datafiles.h"

namespace {


// Parses the printed output as one JSON document after trimming surrounding whitespace; output
// that is not a JSON object gives an empty object, so later lookups yield undefined values rather
// than failing.
QJsonObject json(const QString& out)
{
    return QJsonDocument::fromJson(out.trimmed().toUtf8()).object();
}

TEST(ConstructCommand, BadInputExitsWithTwo)
{
    QTemporaryDir empty;
    QTemporaryDir garbage;
    {
        // A file with the expected data-file name but plain text inside, so the command finds a
        // file it cannot open as a database.
        QFile f(QDir(garbage.path()).filePath(QStringLiteral("TABLE_D.MDB")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database at all, just some text that fills a page....");
    }
    struct Case {
        QStringList args;
        const char* what;
    } cases[] = {
        {{QStringLiteral("construct"), empty.filePath(QStringLiteral("missing"))}, "no such folder"},
        {{QStringLiteral("construct"), empty.path()}, "no data file"},
        {{QStringLiteral("construct"), garbage.path()}, "not a data file"},
        {{QStringLiteral("construct"), empty.path(), QStringLiteral("--max-tries")}, "missing value"},
        {{QStringLiteral("construct"), empty.path(), QStringLiteral("--bogus")}, "unknown option"},
    };
    // Every bad input must end the same way: exit code 2, a non-blank reason on standard error,
    // and nothing at all on standard output.
    for (const Case& c : cases) {
        QString out, err;
        EXPECT_EQ(runBench(c.args, &out, &err), 2) << c.what;
        EXPECT_FALSE(err.trimmed().isEmpty()) << c.what;
        EXPECT_TRUE(out.isEmpty()) << c.what;
    }
}

TEST(ConstructCommand, ASuccessfulRunAndAStoppedOne)
{
    TestDataFolder folder;
    SchoolFixture f(folder.main());
    f.school(5, 7);
    const int g = f.grade(QStringLiteral("الأول"), 2, 7);
    const int t = f.teacher(QStringLiteral("أحمد"));
    const int row = f.course(g, Math, 3, false, true, 2);
    f.assign(t, g, 1, Math);
    f.assign(t, g, 2, Math);

    QString out;
    ASSERT_EQ(runBench({QStringLiteral("construct"), folder.path(), QStringLiteral("--seed"), QStringLiteral("42")}, &out), 0)
        << out.toStdString();
    QJsonObject r = json(out);
    EXPECT_EQ(r.value(QStringLiteral("success")).toBool(), true);
    EXPECT_EQ(r.value(QStringLiteral("tries")).toInt(), 1);
    // Six lessons, three for each of the two sections the teacher is assigned to, and with seed 42
    // all of them are placed in the first try.
    EXPECT_EQ(r.value(QStringLiteral("lessons")).toInt(), 6);
    EXPECT_EQ(r.value(QStringLiteral("placed")).toInt(), 6);
    EXPECT_EQ(r.value(QStringLiteral("remaining")).toInt(), 0);
    EXPECT_EQ(r.value(QStringLiteral("seed")).toInt(), 42);
    EXPECT_TRUE(r.contains(QStringLiteral("seconds")));
    EXPECT_EQ(resultTableProblems(folder.main()), QStringList());
    EXPECT_EQ(resultCounts(folder.main()).pairs, 4);
    EXPECT_EQ(r.value(QStringLiteral("completed_by")).toString(), QStringLiteral("stages"));
    EXPECT_EQ(r.value(QStringLiteral("impossible")).toBool(), false);

    // Allowed nowhere: the tries alone stop at their limit without a timetable.
    f.courseOnly(row, {});
    // The update has no WHERE clause, so it changes every row of COURSE_IN_SCHOOL, not only the
    // maths course restricted above.
    f.exec(QStringLiteral("UPDATE COURSE_IN_SCHOOL SET COURSE_TOGATHER = 0"));
    // With --stages-only and three tries the run gives up with exit code 1; all six lessons remain
    // and completed_by is null because nothing completed the timetable.
    ASSERT_EQ(runBench({QStringLiteral("construct"), folder.path(), QStringLiteral("--max-tries"), QStringLiteral("3"),
                        QStringLiteral("--stages-only")},
                       &out),
              1);
    r = json(out);
    EXPECT_EQ(r.value(QStringLiteral("success")).toBool(), false);
    EXPECT_EQ(r.value(QStringLiteral("tries")).toInt(), 3);
    EXPECT_EQ(r.value(QStringLiteral("remaining")).toInt(), 6);
    EXPECT_TRUE(r.value(QStringLiteral("completed_by")).isNull());

    // With the completion search the run proves that no timetable exists and says why.
    ASSERT_EQ(runBench({QStringLiteral("construct"), folder.path(), QStringLiteral("--max-seconds"), QStringLiteral("60")},
                       &out),
              3);
    // Exit code 3 marks a proven impossibility; the diagnosis array is serialised back to text
    // only to check that the maths course name appears somewhere in it.
    r = json(out);
    EXPECT_EQ(r.value(QStringLiteral("success")).toBool(), false);
    EXPECT_EQ(r.value(QStringLiteral("impossible")).toBool(), true);
    EXPECT_TRUE(QJsonDocument(r.value(QStringLiteral("diagnosis")).toArray()).toJson().contains(Math.toUtf8()));

    // A --tries-only count with --no-repair also ends at its count with exit code 1, and this
    // run's output carries ms_per_try.
    ASSERT_EQ(runBench({QStringLiteral("construct"), folder.path(), QStringLiteral("--tries-only"), QStringLiteral("4"),
                        QStringLiteral("--no-repair")},
                       &out),
              1);
    r = json(out);
    EXPECT_EQ(r.value(QStringLiteral("tries")).toInt(), 4);
    EXPECT_TRUE(r.contains(QStringLiteral("ms_per_try")));
}

TEST(ConstructCommand, TheSampleSchoolGetsConsistentTablesOfEveryKind)
{
    QTemporaryDir dir;
    QString out, err;
    // The sample command writes a whole school into the temporary folder, which the construct run
    // then reads.
    ASSERT_EQ(runBench({QStringLiteral("sample"), dir.path()}, &out, &err), 0) << err.toStdString();
    const int code = runBench({QStringLiteral("construct"), dir.path(), QStringLiteral("--seed"), QStringLiteral("3"),
                               QStringLiteral("--max-tries"), QStringLiteral("20")},
                              &out, &err);
    // The sample school may or may not be fully placed within twenty tries, so both 0 and 1 are
    // accepted, but the printed success flag must agree with the exit code.
    EXPECT_TRUE(code == 0 || code == 1) << err.toStdString();
    EXPECT_EQ(json(out).value(QStringLiteral("success")).toBool(), code == 0);

    Database db;
    // The folder is opened again on its own to check that whatever was written, complete or not,
    // is consistent and has activity, pair and single rows.
    ASSERT_FALSE(db.open(QDir(dir.path()).filePath(FileName::Main)).failed());
    EXPECT_EQ(resultTableProblems(db), QStringList());
    const ResultCounts n = resultCounts(db);
    EXPECT_GT(n.activity, 0);
    EXPECT_GT(n.pairs, 0);
    EXPECT_GT(n.singles, 0);
}

}  // namespace
