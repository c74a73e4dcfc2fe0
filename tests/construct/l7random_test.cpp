/*
 * Tests the random-replacement stage, l7Rnd and its RandomReplacement class. It keeps the missing
 * lesson's target slots in A_DAY_COURSE and the section's free slots in A_DAY_COURSE_NULL in the
 * print data file, and locations reads either table back. The first test shows that a single
 * lesson in the target slot is moved away while a pair period stays, and the second that a section
 * with no free slot is left alone.
 */
#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "common/datafolder.h"
#include "construct/l7random.h"
#include "construct/l7worktables.h"
#include "repairmodel.h"
#include "store/datafiles.h"

namespace {


// Opens the print data file and returns the LOCATION values in ascending order, so they can be
// compared with a sorted vector.
std::vector<int> locations(const QString& table)
{
    Database p;
    EXPECT_FALSE(openDataFile(p, FileName::Print).failed());
    QList<QVariantList> rows;
    EXPECT_FALSE(p.select(QStringLiteral("SELECT LOCATION FROM %1 ORDER BY LOCATION").arg(table), {}, rows).failed());
    std::vector<int> out;
    for (const QVariantList& r : rows)
        out.push_back(r[0].toInt());
    return out;
}

// Two days of two periods, slot 12 free. Teacher 1's science fits only at
// slot 1, where maths stands; maths may go to 12, teacher 3's lessons may not.
TEST(L7Rnd, VacatesTheSlotForTheMissingLessonUnlessItHoldsAPairPeriod)
{
    for (const char kind : {'1', '2'}) {
        SCOPED_TRACE(kind);
        // A fresh data folder on each pass, so the work tables of the '1' case do not carry over
        // into the '2' case.
        TestDataFolder folder;
        RepairModel m(2, 2);
        for (int t : {1, 2, 3})
            m.teacher(t);
        const int science = m.assign(1, 1, Science);
        m.assign(2, 1, Math);
        m.assign(3, 1, Art);
        m.assign(3, 1, Language);
        m.build();
        m.block(1, {2, 11, 12});
        m.block(3, {12});
        // Kind '1' makes maths a single lesson that may move, and kind '2' makes it a pair period
        // that the stage keeps.
        m.put(2, 1, Math, 1, kind);
        m.put(3, 1, Art, 2);
        m.put(3, 1, Language, 11);
        const TimetableCells before = m.cells();

        RandomWorkTables tables;
        l7Rnd(m.context(), &tables);

        EXPECT_FALSE(tables.error().failed()) << tables.error().text.toStdString();
        if (kind == '1') {
            EXPECT_EQ(m.cls(1, 1), m.code(1, Science));
            EXPECT_EQ(m.cls(1, 12), m.code(2, Math));
            EXPECT_EQ(m.need(science), 0);
            // The lists of the lesson: the target slot 1; the free list's row
            // took the vacated slot when maths moved.
            EXPECT_EQ(locations(QStringLiteral("A_DAY_COURSE")), std::vector<int>{1});
            EXPECT_EQ(locations(QStringLiteral("A_DAY_COURSE_NULL")), std::vector<int>{1});
        } else {
            EXPECT_TRUE(m.unchangedSince(before));
            EXPECT_EQ(m.need(science), 1);
            // Nothing moved, so there is no target row, and the free list still holds slot 12.
            EXPECT_EQ(locations(QStringLiteral("A_DAY_COURSE")), std::vector<int>{});
            EXPECT_EQ(locations(QStringLiteral("A_DAY_COURSE_NULL")), std::vector<int>{12});
        }
        EXPECT_EQ(m.inconsistency(), QString());
    }
}

TEST(L7Rnd, LeavesASectionWithoutFreeSlotsAlone)
{
    RepairModel m(1, 3);
    for (int t : {1, 2, 3})
        m.teacher(t);
    const int science = m.assign(1, 1, Science);
    m.assign(2, 1, Math, 2, 2);
    m.assign(3, 1, Art);
    m.build();
    m.put(2, 1, Math, 1);
    m.put(2, 1, Math, 2);
    m.put(3, 1, Art, 3);
    const TimetableCells before = m.cells();

    RandomReplacement stage(m.context());
    // run() returns true here although nothing was placed; the target list is 1 to 3, every period
    // of the single day, and the free list is empty because all three slots are taken.
    EXPECT_TRUE(stage.run());

    EXPECT_TRUE(m.unchangedSince(before));
    EXPECT_EQ(m.need(science), 1);
    EXPECT_TRUE(stage.freeList().empty());
    EXPECT_EQ(stage.targetList(), (std::vector<int>{1, 2, 3}));
}

}  // namespace
