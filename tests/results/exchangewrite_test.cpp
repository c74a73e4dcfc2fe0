/*
 * Checks how a manual exchange is written into the stored result tables. A ManualExchange is
 * loaded from the database, and exchange writes the moved lessons into FASEL_FINAL and
 * TEACHER_FINAL and records them in a StoredChange, whose undo and redo must put the tables back
 * exactly. Each write also reports through a stale flag whether the tables were rebuilt since the
 * load, and in that case nothing is written. Both tables are compared whole through snapshots, so
 * a stray write anywhere shows up. The last test checks which side findConflict reports when one
 * cell is claimed twice.
 */
#include <gtest/gtest.h>

#include "construct/runmodel.h"
#include "core/cellcode.h"
#include "results/manualexchange.h"
#include "common/resulttables.h"
#include "common/screendriver.h"
#include "shell/storedchange.h"
#include "storedschool.h"
#include "store/database.h"

namespace {

using S = StoredSchool;

// Holding both tables in one value lets a single EXPECT_EQ compare every row of each through the
// defaulted equality.
struct Snapshot {
    QStringList classes, teachers;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(StoredSchool& s)
{
    return {s.snapshot(QStringLiteral("FASEL_FINAL"), QStringLiteral("ID")),
            s.snapshot(QStringLiteral("TEACHER_FINAL"), QStringLiteral("TEACHER_NO"))};
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions that return
// void; a failed load is still reported and the exchange is still returned.
ManualExchange loaded(StoredSchool& s)
{
    ManualExchange ex;
    EXPECT_FALSE(ex.load(s.db, 5, 7).failed());
    EXPECT_TRUE(ex.sectionsMatch());
    return ex;
}

TEST(ExchangeWrite, AnExchangeChangesItsCellsAndUndoRedoRestoreThemExactly)
{
    S s;
    s.write([](RunModel& m) {
        S::put(m, 1, 1, S::Math, 1);
        S::put(m, 2, 1, S::Science, 12);
        S::put(m, 3, 1, S::History, 3);
    });
    // A free cell stored as a number keeps its type through an undo.
    run(s.db, QStringLiteral("UPDATE TEACHER_FINAL SET TE_1 = ? WHERE TEACHER_NO = 2"), {-1});
    const Snapshot before = snapshot(s);

    ManualExchange ex = loaded(s);
    StoredChange change;
    bool stale = true;
    // stale starts true, so the check below proves that exchange cleared it rather than leaving it
    // alone.
    ASSERT_FALSE(ex.exchange(s.db, 0, {1, 12}, change, &stale).failed());
    EXPECT_FALSE(stale);
    // Six fields: section 1 at slots 1 and 12, teacher 1 at slots 1 and 12, and teacher 2 at slots
    // 1 and 12; the History lesson at 3 is not touched.
    EXPECT_EQ(change.fields.size(), 6u);
    // Section cells hold the course with the teacher's number, and teacher cells hold the course
    // with the section's number.
    EXPECT_EQ(sectionFinalCell(s.db, 1, 1).toString(), cellCode(S::Science, 2));
    EXPECT_EQ(sectionFinalCell(s.db, 1, 12).toString(), cellCode(S::Math, 1));
    EXPECT_EQ(sectionFinalCell(s.db, 1, 3).toString(), cellCode(S::History, 3));
    EXPECT_EQ(teacherFinalCell(s.db, 1, 12).toString(), cellCode(S::Math, 1));
    // The teacher who left a slot gets FreeTeacherCell there, even where the cell held a number
    // before.
    EXPECT_EQ(teacherFinalCell(s.db, 1, 1).toString(), FreeTeacherCell);
    EXPECT_EQ(teacherFinalCell(s.db, 2, 1).toString(), cellCode(S::Science, 1));
    EXPECT_EQ(teacherFinalCell(s.db, 2, 12).toString(), FreeTeacherCell);
    EXPECT_EQ(resultTableProblems(s.db), QStringList());
    const Snapshot after = snapshot(s);
    // Only the six cells differ.
    int differences = 0;
    // Only class rows are counted, and all of the changed section cells sit in section 1's row, so
    // exactly one row differs.
    for (int i = 0; i < before.classes.size(); ++i)
        differences += before.classes[i] != after.classes[i];
    EXPECT_EQ(differences, 1);   // section 1's row

    // Undo must give back the snapshot taken before the exchange, including teacher 2's cell at
    // slot 1 written above by SQL.
    ASSERT_FALSE(change.undo(s.db, &stale).failed());
    EXPECT_FALSE(stale);
    EXPECT_EQ(snapshot(s), before);
    ASSERT_FALSE(change.redo(s.db, &stale).failed());
    EXPECT_FALSE(stale);
    EXPECT_EQ(snapshot(s), after);
}

TEST(ExchangeWrite, NothingIsWrittenOverCellsThatChangedMeanwhile)
{
    S s;
    s.write([](RunModel& m) {
        S::put(m, 1, 1, S::Math, 1);
        S::put(m, 2, 1, S::Science, 12);
    });
    ManualExchange ex = loaded(s);
    // Another window runs a construction: the tables are rebuilt.
    s.write([](RunModel& m) { S::put(m, 1, 1, S::Math, 2); });
    const Snapshot rebuilt = snapshot(s);
    StoredChange change;
    // stale starts false, so the check proves exchange set it: the load came before the write that
    // moved teacher 1's lesson to slot 2.
    bool stale = false;
    ASSERT_FALSE(ex.exchange(s.db, 0, {1, 12}, change, &stale).failed());
    EXPECT_TRUE(stale);
    EXPECT_EQ(snapshot(s), rebuilt);

    // An undo after the rebuild writes nothing either.
    s.write([](RunModel& m) {
        S::put(m, 1, 1, S::Math, 1);
        S::put(m, 2, 1, S::Science, 12);
    });
    // The week is planted again and reloaded, so this exchange meets the current tables and goes
    // through; the same change object is filled again.
    ex = loaded(s);
    ASSERT_FALSE(ex.exchange(s.db, 0, {1, 12}, change, &stale).failed());
    ASSERT_FALSE(stale);
    // A third write rebuilds the tables after the exchange, so the undo below finds them changed
    // and must leave them as they are.
    s.write([](RunModel& m) { S::put(m, 3, 1, S::History, 5); });
    const Snapshot again = snapshot(s);
    ASSERT_FALSE(change.undo(s.db, &stale).failed());
    EXPECT_TRUE(stale);
    EXPECT_EQ(snapshot(s), again);
}

// The section's lessons c at A, d at B, e at X: c goes to B, d to X, e to A.
TEST(ExchangeWrite, ARotationMovesThreeLessonsAndFreesEachTeacherWhereItsLessonLeft)
{
    S s;
    s.write([](RunModel& m) {
        S::put(m, 1, 1, S::Math, 1);
        S::put(m, 2, 1, S::Science, 12);
        S::put(m, 3, 1, S::History, 22);
    });
    const Snapshot before = snapshot(s);
    ManualExchange ex = loaded(s);
    StoredChange change;
    bool stale = true;
    // Three slots rotate: the lesson at 1 goes to 12, the one at 12 goes to 22, and the one at 22
    // goes to 1.
    ASSERT_FALSE(ex.exchange(s.db, 0, {1, 12, 22}, change, &stale).failed());
    ASSERT_FALSE(stale);
    EXPECT_EQ(sectionFinalCell(s.db, 1, 12).toString(), cellCode(S::Math, 1));
    EXPECT_EQ(sectionFinalCell(s.db, 1, 22).toString(), cellCode(S::Science, 2));
    EXPECT_EQ(sectionFinalCell(s.db, 1, 1).toString(), cellCode(S::History, 3));
    // Each teacher is freed at the slot its lesson left, and teacher 3 now holds section 1 at slot
    // 1.
    EXPECT_EQ(teacherFinalCell(s.db, 1, 1).toString(), FreeTeacherCell);
    EXPECT_EQ(teacherFinalCell(s.db, 2, 12).toString(), FreeTeacherCell);
    EXPECT_EQ(teacherFinalCell(s.db, 3, 22).toString(), FreeTeacherCell);
    EXPECT_EQ(teacherFinalCell(s.db, 3, 1).toString(), cellCode(S::History, 1));
    EXPECT_EQ(resultTableProblems(s.db), QStringList());
    ASSERT_FALSE(change.undo(s.db, &stale).failed());
    EXPECT_EQ(snapshot(s), before);
}

TEST(ExchangeWrite, TheConflictCheckSeesBothSides)
{
    struct Case {
        const char* what;
        const char* sql;
        Conflict::Side side;
    } cases[] = {
        {"none", nullptr, Conflict::None},
        {"section 1 in the cells of two teachers", "UPDATE TEACHER_FINAL SET TE_1 = ? WHERE TEACHER_NO = 2",
         Conflict::Teacher},
        {"teacher 1 in the cells of two sections", "UPDATE FASEL_FINAL SET TE_1 = ? WHERE ID = 2", Conflict::Class},
    };
    // Each case starts from a fresh school with teacher 1 in section 1 at slot 1, then writes one
    // extra claim at slot 1. The Teacher case has teacher 2's cell also name section 1; the Class
    // case has section 2's cell name teacher 1.
    for (const Case& c : cases) {
        S s;
        s.write([](RunModel& m) { S::put(m, 1, 1, S::Math, 1); });
        if (c.sql)
            run(s.db, QString::fromLatin1(c.sql),
                {cellCode(S::Science, 1)});
        ManualExchange ex;
        ASSERT_FALSE(ex.load(s.db, 5, 7).failed());
        EXPECT_EQ(ex.findConflict().side, c.side) << c.what;
    }
}

}  // namespace
