/*
 * Tests l3MakeTableMove, which places a missing lesson by moving the lesson that stands in its
 * only possible slot into a free slot. The parameter decides what stands at slot 1: a single
 * lesson ('1'), a pair period ('2') or an activity, and only the single lesson is moved. A second
 * test shows that a row whose need is negative, because more lessons are placed than its count, is
 * passed over.
 */
#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "construct/l3move.h"
#include "repairmodel.h"

namespace {

const QString Activity = QStringLiteral("نشاط");

// Two days of two periods (slots 1, 2, 11, 12); slot 12 is free. Teacher 1's
// science lesson fits only at slot 1, where the lesson of teacher 2 stands;
// that lesson may move to 12. Teacher 3's lessons cannot.
struct Case {
    const char* what;
    // The kind character handed to put; '2' marks the lesson as a pair period.
    char kind;
    bool activity;
    bool moves;
};

class L3MakeTableMove : public ::testing::TestWithParam<Case> {};

TEST_P(L3MakeTableMove, DisplacesOnlyAMovableLesson)
{
    const Case c = GetParam();
    RepairModel m(2, 2);
    for (int t : {1, 2, 3})
        m.teacher(t);
    const int science = m.assign(1, 1, Science);
    m.assign(2, 1, Math);
    m.assign(3, 1, Art);
    m.assign(3, 1, Language);
    m.build();
    // Blocking teacher 1 at 2, 11 and 12 leaves slot 1 as the only place for science.
    m.block(1, {2, 11, 12});
    // Teacher 3 cannot take slot 12, so only teacher 2's lesson can leave for the free slot.
    m.block(3, {12});
    if (c.activity)
        m.activity(2, 1, Activity, 1);
    else
        m.put(2, 1, Math, 1, c.kind);
    m.put(3, 1, Art, 2);
    m.put(3, 1, Language, 11);
    const TimetableCells before = m.cells();

    l3MakeTableMove(m.context());

    if (c.moves) {
        EXPECT_EQ(m.cls(1, 1), m.code(1, Science));
        EXPECT_EQ(m.cls(1, 12), m.code(2, Math));
        EXPECT_EQ(m.tch(1, 1), QStringLiteral("1    1علوم"));
        EXPECT_EQ(m.tch(2, 12), QStringLiteral("1    1رياضيات"));
        // "-1" marks the teacher slot that the moved lesson left empty.
        EXPECT_EQ(m.tch(2, 1), QStringLiteral("-1"));
        EXPECT_EQ(m.need(science), 0);
    } else {
        EXPECT_TRUE(m.unchangedSince(before));
        EXPECT_EQ(m.need(science), 1);
    }
    EXPECT_EQ(m.inconsistency(), QString());
}

INSTANTIATE_TEST_SUITE_P(Lessons, L3MakeTableMove,
                         ::testing::Values(Case{"movable", '1', false, true}, Case{"pair", '2', false, false},
                                           Case{"activity", '1', true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(L3MakeTableMoveNeed, PassesOverARowWithMoreLessonsThanItsCount)
{
    RepairModel m(2, 2);
    for (int t : {1, 2})
        m.teacher(t);
    const int science = m.assign(1, 1, Science, 1, 2);
    m.assign(2, 1, Math);
    m.build();
    m.block(1, {12});
    m.put(1, 1, Science, 2);
    m.put(1, 1, Science, 11);   // two lessons of a one-period course: need -1
    m.put(2, 1, Math, 1);
    const TimetableCells before = m.cells();

    l3MakeTableMove(m.context());

    EXPECT_TRUE(m.unchangedSince(before));
    // The stage placed nothing, so need stays at -1 and is not brought up to 0.
    EXPECT_EQ(m.need(science), -1);
}

}  // namespace
