/*
 * Runs construct with --improve on the sample school and checks the over-limit counts it prints
 * before and after the improvement pass.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "common/benchrun.h"
#include "common/datafolder.h"

namespace {

TEST(ConstructCommandImprove, ReportsTheLimitsBeforeAndAfterThePass)
{
    TestDataFolder folder;
    ASSERT_EQ(runBench({QStringLiteral("sample"), folder.path()}), 0);
    QString out, err;
    // The tries alone: a run would refine their timetable first.
    ASSERT_EQ(runBench({QStringLiteral("construct"), folder.path(), QStringLiteral("--seed"), QStringLiteral("3"),
                        QStringLiteral("--stages-only"), QStringLiteral("--improve"), QStringLiteral("--max-day-allowance"), QStringLiteral("1"),
                        QStringLiteral("--max-run-allowance"), QStringLiteral("0")},
                       &out, &err),
              0)
        << err.toStdString();
    // Output that is not a JSON object parses to an empty object, so the success check below fails
    // cleanly instead of reading missing fields.
    const QJsonObject r = QJsonDocument::fromJson(out.trimmed().toUtf8()).object();
    ASSERT_TRUE(r.value(QStringLiteral("success")).toBool()) << out.toStdString();
    // last_stage must name a stage whose caption starts with the letter L.
    EXPECT_TRUE(r.value(QStringLiteral("last_stage")).toString().startsWith(QStringLiteral("L")));
    const QJsonObject before = r.value(QStringLiteral("over_limits_before")).toObject();
    const QJsonObject after = r.value(QStringLiteral("over_limits_after")).toObject();
    ASSERT_TRUE(before.contains(QStringLiteral("consecutive")) && after.contains(QStringLiteral("daily")))
        << out.toStdString();
    EXPECT_GT(before.value(QStringLiteral("consecutive")).toInt(), 0);
    // With a run allowance of 0 the sample starts over its consecutive limit; the pass must lower
    // that count and report at least one improved teacher.
    EXPECT_LT(after.value(QStringLiteral("consecutive")).toInt(), before.value(QStringLiteral("consecutive")).toInt());
    EXPECT_GT(r.value(QStringLiteral("improved_teachers")).toInt(), 0);
}

}  // namespace
