#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "construct/l4move.h"
#include "repairmodel.h"

namespace {


// Two days of two periods, slot 12 free. The chain: art 2 -> 12, maths 1 -> 2,
// science (teacher 1) at 1. No single displacement does it.
TEST(L4MakeCodeRecordset, WritesTheChainWholeOrNotAtAll)
{
    for (const bool lastLinkFits : {true, false}) {
        SCOPED_TRACE(lastLinkFits);
        RepairModel m(2, 2);
        for (int t : {1, 2, 3, 4})
            m.teacher(t);
        const int science = m.assign(1, 1, Science);
        m.assign(2, 1, Math);
        m.assign(3, 1, Art);
        m.assign(4, 1, Language);
        m.build();
        m.block(1, {2, 11, 12});
        if (!lastLinkFits)
            m.block(1, {1});
        m.block(2, {12});
        m.block(4, {1, 2, 12});
        m.put(2, 1, Math, 1);
        m.put(3, 1, Art, 2);
        m.put(4, 1, Language, 11);
        const TimetableCells before = m.cells();

        const bool placed = l4MakeCodeRecordset(m.model, m.rules(), science, 12);

        EXPECT_EQ(placed, lastLinkFits);
        if (lastLinkFits) {
            EXPECT_EQ(m.cls(1, 12), m.code(3, Art));
            EXPECT_EQ(m.cls(1, 2), m.code(2, Math));
            EXPECT_EQ(m.cls(1, 1), m.code(1, Science));
            EXPECT_EQ(m.need(science), 0);
        } else {
            EXPECT_TRUE(m.unchangedSince(before));
            EXPECT_EQ(m.need(science), 1);
        }
        EXPECT_EQ(m.inconsistency(), QString());
    }
}

// Two days of three periods; slots 11 and 12 free. Nothing can move into 11,
// the first free slot; 12 could be filled by the chain.
TEST(L4MakeTableMove, TriesOnlyTheFirstNeedFreeSlots)
{
    RepairModel m(2, 3);
    for (int t : {1, 2, 3, 4})
        m.teacher(t);
    const int science = m.assign(1, 1, Science);
    m.assign(2, 1, Math);
    m.assign(3, 1, Art);
    m.assign(4, 1, Language);
    m.assign(4, 1, Religion);
    m.build();
    m.block(1, {2, 3, 11, 12, 13});
    m.block(2, {11, 12});
    m.block(3, {11});
    m.block(4, {11, 12});
    m.put(2, 1, Math, 1);
    m.put(3, 1, Art, 2);
    m.put(4, 1, Language, 3);
    m.put(4, 1, Religion, 13);
    const TimetableCells before = m.cells();

    l4MakeTableMove(m.context());

    EXPECT_TRUE(m.unchangedSince(before));
    EXPECT_EQ(m.need(science), 1);
    // The second free slot could have been filled.
    EXPECT_TRUE(l4MakeCodeRecordset(m.model, m.rules(), science, 12));
    EXPECT_EQ(m.inconsistency(), QString());
}

}  // namespace
