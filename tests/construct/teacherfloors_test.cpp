#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "common/coursenames.h"
#include "common/memorymodel.h"
#include "construct/completionrefine.h"
#include "construct/completionrules.h"
#include "construct/searchclock.h"
#include "construct/teacherfloors.h"
#include "core/slot.h"

namespace {

// One section over two days of four periods; teacher 1 has one course of
// `lessons` lessons, up to four a day in the section, wanted in pairs or not.
struct OneTeacher {
    MemoryModel mm{2, 4, 1};
    int assignment = -1;
    OneTeacher(int maxInDay, int maxTogether, int lessons, bool inPairs, bool pairRoom = true)
    {
        mm.teacher(1, maxInDay, maxTogether);
        const int row = mm.course(Math, lessons);
        mm.model.courseRows[row].together = inPairs;
        mm.model.courseRows[row].togetherNumber = inPairs ? lessons : 0;
        if (!pairRoom)   // periods 1 and 3 alone: no two follow each other
            for (int s = 1; s <= 60; ++s)
                mm.model.courseRows[row].allowed[s] = periodOfSlot(s) == 1 || periodOfSlot(s) == 3;
        assignment = mm.assign(1, 1, Math);
        RunModel& m = mm.prepare();
        m.assignments[assignment].classMaxInDay = 4;
    }
};

SearchClock unlimited()
{
    return SearchClock(nullptr, std::numeric_limits<double>::infinity());
}

}  // namespace

// A teacher's floor is the fewest days over its limits its own lessons
// allow, with no more of its pairs given up than allowed.
TEST(TeacherFloor, IsTheFewestDaysOverOfTheTeachersOwnLessons)
{
    struct Case {
        const char* name;
        int maxInDay, maxTogether, lessons;
        bool inPairs, pairRoom;
        int pairsAtMost;
        int floor;
    } cases[] = {
        {"two a day fit", 2, 4, 4, false, true, 0, 0},
        // Three on one day and one on the other: one day over, not two.
        {"one a day, four lessons", 1, 4, 4, false, true, 0, 1},
        // Every pair is a run of two: both on one day, that day over.
        {"pairs over the run limit", 2, 1, 4, true, true, 0, 1},
        {"one pair given up", 2, 1, 4, true, true, 1, 1},
        {"both pairs given up", 2, 1, 4, true, true, 2, 0},
        // No two periods the course may take follow each other.
        {"no room for the pair", 2, 4, 2, true, false, 0, -1},
        {"the pair given up", 2, 4, 2, true, false, 1, 0},
    };
    for (const Case& c : cases) {
        OneTeacher one(c.maxInDay, c.maxTogether, c.lessons, c.inPairs, c.pairRoom);
        const CompletionRules rules(one.mm.model, RuleOptions{});
        SearchClock clock = unlimited();
        EXPECT_EQ(teacherFloor(rules, 0, c.pairsAtMost, clock, TeacherFloors::Conflicts), c.floor) << c.name;
    }
}

// The pairs a teacher's own lessons must give up.
TEST(TeacherPairsFloor, IsTheFewestPairsTheTeachersOwnLessonsGiveUp)
{
    struct Case {
        const char* name;
        int lessons;
        bool inPairs, pairRoom;
        int floor;
    } cases[] = {
        {"no pairs wanted", 4, false, true, 0},
        {"room for both pairs", 4, true, true, 0},
        {"no room for the pair", 2, true, false, 1},
        {"no room for either pair", 4, true, false, 2},
    };
    for (const Case& c : cases) {
        OneTeacher one(2, 4, c.lessons, c.inPairs, c.pairRoom);
        const CompletionRules rules(one.mm.model, RuleOptions{});
        SearchClock clock = unlimited();
        EXPECT_EQ(teacherPairsFloor(rules, 0, clock, TeacherFloors::Conflicts), c.floor) << c.name;
    }
}

// The floors of every teacher, first with every pair held; once pairs may
// be given up, a teacher that cannot hold its own gives them up, and each
// other teacher's floor is worked out with the pairs left to it, keeping
// the floor it had with every pair held.
TEST(TeacherFloors, EveryTeacherFirstWithEveryPairHeldThenWithPairsGivenUp)
{
    MemoryModel mm(2, 4, 2);
    mm.teacher(1, 2, 1);   // no run of two: two pairs on one day, that day over
    mm.teacher(2, 1, 4);   // a pair where none can stand
    const int pairs = mm.course(Math, 4);
    mm.model.courseRows[pairs].together = true;
    mm.model.courseRows[pairs].togetherNumber = 4;
    const int apart = mm.course(Science, 2);
    mm.model.courseRows[apart].together = true;
    mm.model.courseRows[apart].togetherNumber = 2;
    for (int s = 1; s <= 60; ++s)
        mm.model.courseRows[apart].allowed[s] = periodOfSlot(s) == 1 || periodOfSlot(s) == 3;
    mm.assign(1, 1, Math);
    mm.assign(2, 2, Science);
    RunModel& m = mm.prepare();
    for (Assignment& a : m.assignments)
        a.classMaxInDay = 4;
    const CompletionRules rules(m, RuleOptions{});
    const SearchClock clock = unlimited();

    TeacherFloors floors(rules, clock);
    floors.wait();
    EXPECT_EQ(floors.of(0), 1);
    EXPECT_EQ(floors.of(1), 0);
    EXPECT_EQ(floors.sum(), 1);

    // Two pairs given up: the second teacher's pair is one of them, so the
    // first teacher may give up one, and a day of its is still over.
    floors.allowPairsGivenUp(2);
    floors.wait();
    EXPECT_EQ(floors.of(0), 1);
    EXPECT_EQ(floors.of(1), 0);

    // Three, two of them proved among the second teacher's pairs (as the
    // whole school's cores may prove where its own lessons alone do not):
    // the first teacher may give up one, as with two.
    floors.allowPairsGivenUp(3, {2, 0});
    floors.wait();
    EXPECT_EQ(floors.of(0), 1);

    // Three: the first teacher's pairs go as singles, two a day apart; the
    // second's two lessons take a day each.
    floors.allowPairsGivenUp(3);
    floors.wait();
    EXPECT_EQ(floors.of(0), 0);
    EXPECT_EQ(floors.withPairsHeld(0), 1);
    EXPECT_EQ(floors.of(1), 0);
    EXPECT_EQ(floors.sum(), 0);
}

// A teacher at its floor is no target of the small searches: the timetable
// already has the fewest days over the teacher can have, and every search
// would fail. One a day, four lessons in two days: one day over at least.
// The floor with every pair held counts only while the teacher's lessons
// hold every pair: no run of two, four lessons in pairs (one day over with
// both pairs held), as four singles (both pairs given up, as if proved),
// one day with two of them in a row.
TEST(CompletionRefine, ATeacherAtItsFloorIsNoTarget)
{
    struct Case {
        const char* name;
        int maxInDay, maxTogether;
        bool inPairs;
        std::vector<PlacedLesson> found;
        bool floors;
        int overAfter;
        bool searched;
    } cases[] = {
        {"at the floor", 1, 4, false, {{0, slotOf(0, 1)}, {0, slotOf(0, 2)}, {0, slotOf(0, 3)}, {0, slotOf(1, 1)}},
         true, 1, false},
        {"at the floor, unknown", 1, 4, false,
         {{0, slotOf(0, 1)}, {0, slotOf(0, 2)}, {0, slotOf(0, 3)}, {0, slotOf(1, 1)}}, false, 1, true},
        {"over it", 1, 4, false, {{0, slotOf(0, 1)}, {0, slotOf(0, 2)}, {0, slotOf(1, 1)}, {0, slotOf(1, 2)}}, true, 1,
         true},
        {"pairs given up", 2, 1, true, {{0, slotOf(0, 1)}, {0, slotOf(0, 2)}, {0, slotOf(1, 1)}, {0, slotOf(1, 3)}},
         true, 0, true},
    };
    for (const Case& c : cases) {
        OneTeacher one(c.maxInDay, c.maxTogether, 4, c.inPairs);
        CompletionRules rules(one.mm.model, RuleOptions{});
        const SearchClock unlimitedClock = unlimited();
        TeacherFloors floors(rules, unlimitedClock);
        floors.wait();
        if (c.inPairs) {
            floors.allowPairsGivenUp(2);
            floors.wait();
        }
        ASSERT_EQ(floors.withPairsHeld(0), 1) << c.name;
        std::vector<int> pairsWanted(one.mm.model.assignments.size(), 0);
        pairsWanted[one.assignment] = rules.pairsWanted(one.assignment);
        std::vector<PlacedLesson> placed = c.found;
        for (const PlacedLesson& l : placed)
            rules.placeSingle(l.assignment, l.slot);
        // Both pairs given up, as if proved: the days alone are to mend.
        const int pairsAtLeast = pairsWanted[one.assignment];
        SearchClock clock(nullptr, 10);
        const RefineResult r = refineTimetable(rules, placed, pairsWanted, clock, false, pairsAtLeast, nullptr,
                                               c.floors ? &floors : nullptr);
        EXPECT_EQ(r.teacherDaysOver, c.overAfter) << c.name;
        EXPECT_EQ(r.neighbourhoods > 0, c.searched) << c.name;
        EXPECT_TRUE(r.settled) << c.name;
        EXPECT_FALSE(one.mm.model.hasRemaining()) << c.name;
    }
}
