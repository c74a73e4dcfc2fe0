#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "construct/l5classmove.h"
#include "repairmodel.h"

namespace {


// One day of three periods: maths at 1, art at 2, slot 3 free; teacher 1
// misses science (2 periods) and religion in the same section.
RepairModel section()
{
    RepairModel m(1, 3);
    for (int t : {1, 2, 3})
        m.teacher(t);
    m.assign(1, 1, Science, 2, 2);
    m.assign(1, 1, Religion);
    m.assign(2, 1, Math);
    m.assign(3, 1, Art);
    m.build();
    m.put(2, 1, Math, 1);
    m.put(3, 1, Art, 2);
    return m;
}

TEST(L5MakeTableClassMove, ShiftsOneLessonPerSection)
{
    RepairModel m = section();
    m.block(1, {1, 2, 3});

    l5MakeTableClassMove(m.context());

    // Both remaining rows are of this section: one shift, maths into the free slot.
    EXPECT_EQ(m.cls(1, 1), QString());
    EXPECT_EQ(m.cls(1, 2), m.code(3, Art));
    EXPECT_EQ(m.cls(1, 3), m.code(2, Math));
    EXPECT_EQ(m.tch(2, 3), QStringLiteral("1    1رياضيات"));
    EXPECT_EQ(m.tch(2, 1), QStringLiteral("-1"));
    EXPECT_EQ(m.inconsistency(), QString());
}

TEST(L5MakeTableClassMove2, KeepsAShiftOnlyWhenTheChainFillsTheFreedSlot)
{
    for (const bool teacherFits : {true, false}) {
        SCOPED_TRACE(teacherFits);
        RepairModel m = section();
        m.block(1, teacherFits ? std::initializer_list<int>{1, 3} : std::initializer_list<int>{1, 2, 3});
        const TimetableCells before = m.cells();

        l5MakeTableClassMove2(m.context());

        if (teacherFits) {
            EXPECT_EQ(m.cls(1, 2), m.code(1, Science));
        } else {
            EXPECT_TRUE(m.unchangedSince(before));
        }
        EXPECT_EQ(m.inconsistency(), QString());
    }
}

}  // namespace
