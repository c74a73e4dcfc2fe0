/*
 * Drives the exchange bench command against a stored school and checks its JSON targets, its
 * refusals, its undo and its exit codes. args prefixes every call with the exchange subcommand and
 * the school's folder. The test first asks for targets, then tries a refused exchange, then an
 * undone one, and only then the real one, comparing a snapshot of TEACHER_FINAL each time nothing
 * should change.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "common/benchrun.h"
#include "common/datafolder.h"
#include "construct/runmodel.h"
#include "core/cellcode.h"
#include "common/screendriver.h"
#include "storedschool.h"

namespace {

using S = StoredSchool;

// The command line starts with the subcommand and the data folder, followed by the given options
// unchanged.
QStringList args(const StoredSchool& s, std::initializer_list<const char*> rest)
{
    QStringList out{QStringLiteral("exchange"), s.folder.path()};
    for (const char* a : rest)
        out << QString::fromLatin1(a);
    return out;
}

TEST(ExchangeCommand, TargetsAnExchangeItsUndoAndRefusals)
{
    S s;
    s.write([](RunModel& m) {
        S::put(m, 1, 1, S::Math, 1);
        S::put(m, 2, 1, S::Science, 12);
    });
    // Writing '0' into TE_12 bars teacher 1 at slot 12 before any query is made.
    run(s.db, QStringLiteral("UPDATE TEACHER_FINAL SET TE_12 = '0' WHERE TEACHER_NO = 1"));
    const QStringList before = s.snapshot(QStringLiteral("TEACHER_FINAL"), QStringLiteral("TEACHER_NO"));

    QString out, err;
    // Teacher 1 is barred at 12: no target in the teacher view, one in the
    // class view once C_CAN_TEACHER is ticked.
    ASSERT_EQ(runBench(args(s, {"--teacher", "1", "--slot", "1"}), &out), 0);
    // The "olive" array lists the direct exchange targets, and in the teacher view it is empty
    // because of the bar.
    EXPECT_EQ(QJsonDocument::fromJson(out.toUtf8()).object().value(QStringLiteral("olive")).toArray(), QJsonArray());
    ASSERT_EQ(runBench(args(s, {"--section", "1", "--slot", "1", "--off", "C_CAN_TEACHER"}), &out), 0);
    EXPECT_EQ(QJsonDocument::fromJson(out.toUtf8()).object().value(QStringLiteral("olive")).toArray(), QJsonArray{12});
    // Asking for the exchange with 12 while C_CAN_TEACHER still applies fails with exit code 1,
    // and the snapshot shows nothing was written.
    EXPECT_EQ(runBench(args(s, {"--section", "1", "--slot", "1", "--with", "12"}), &out, &err), 1);
    EXPECT_EQ(s.snapshot(QStringLiteral("TEACHER_FINAL"), QStringLiteral("TEACHER_NO")), before);

    // With --undo, the exchange is made and reverted in the same run, so TEACHER_FINAL matches the
    // earlier snapshot.
    EXPECT_EQ(runBench(args(s, {"--section", "1", "--slot", "1", "--with", "12", "--off", "C_CAN_TEACHER", "--undo"}),
                       &out),
              0);
    EXPECT_EQ(s.snapshot(QStringLiteral("TEACHER_FINAL"), QStringLiteral("TEACHER_NO")), before);
    EXPECT_EQ(runBench(args(s, {"--section", "1", "--slot", "1", "--with", "12", "--off", "C_CAN_TEACHER"}), &out), 0);
    // Once applied, section 1's slot 12 holds Math taught by teacher 1.
    EXPECT_EQ(sectionFinalCell(s.db, 1, 12).toString(), cellCode(S::Math, 1));

    // Every malformed call exits with code 2: a missing teacher or section, a missing slot, both a
    // teacher and a section, a --via option, slot 61, or an unknown box name.
    for (auto bad : {args(s, {"--slot", "1"}), args(s, {"--teacher", "1"}), args(s, {"--teacher", "1", "--section", "1", "--slot", "1"}),
                     args(s, {"--teacher", "1", "--slot", "1", "--via", "3"}), args(s, {"--teacher", "1", "--slot", "61"}),
                     args(s, {"--teacher", "1", "--slot", "1", "--off", "C_NONE"})})
        EXPECT_EQ(runBench(bad, &out, &err), 2) << bad.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
