#include <gtest/gtest.h>

#include "construct/pairroom.h"

namespace {

PairStarts startsAt(std::initializer_list<int> codes)
{
    PairStarts starts;
    for (const int s : codes)
        starts.set(s);
    return starts;
}

// The pairs that fit side by side, kind by kind, against those that fit
// where any of them may start. A pair takes its start and the period after.
TEST(PairRoom, EachKindFitsOnlyWhereItsOwnPairsMayStart)
{
    struct Case {
        const char* name;
        std::vector<PairKind> kinds;
        int most;
    } cases[] = {
        {"none", {}, 0},
        {"one day of seven periods: three", {{startsAt({1, 2, 3, 4, 5, 6}), 5}}, 3},
        {"no more than wanted", {{startsAt({1, 3, 5}), 2}}, 2},
        {"two days apart: a pair each", {{startsAt({6, 11}), 2}}, 2},
        // The first kind at 1 or 3, the second at 2, over both: one of them.
        {"the one between the other's", {{startsAt({1, 3}), 1}, {startsAt({2}), 1}}, 1},
        {"two kinds side by side", {{startsAt({1}), 1}, {startsAt({3}), 1}}, 2},
        {"two kinds at one start", {{startsAt({1}), 1}, {startsAt({1}), 1}}, 1},
        // Five sections at 1 or 2 and five at 1 only, on one day of three
        // periods and another where only the first five may start.
        {"crowded starts", {{startsAt({1, 2, 11}), 5}, {startsAt({1}), 5}}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mostSideBySide(c.kinds), c.most) << c.name;
        PairStarts all;
        for (const PairKind& k : c.kinds)
            all |= k.first;
        EXPECT_LE(mostSideBySide(c.kinds), fitSideBySide(all)) << c.name;
    }
    // Too many kinds to count them one by one: where any may start.
    std::vector<PairKind> many;
    for (int day = 0; day < 6; ++day)
        for (int k = 0; k < 3; ++k)
            many.push_back({startsAt({slotOf(day, 1)}), 1});
    EXPECT_EQ(mostSideBySide(many), 6);
}

}  // namespace
