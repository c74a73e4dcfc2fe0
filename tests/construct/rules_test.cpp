/*
 * Tests the Rules checks on small MemoryModel schools built case by case. Each test prepares the
 * model, places lessons with put(), sometimes edits teacher, course or assignment fields
 * afterwards, and then asks Rules built from RuleOptions. The checks covered are teacherTakes,
 * canMove in Move and Place modes, course and teacher day limits, run lengths, first placement,
 * and the exchange switches. Slots are day * 10 + period, so 11 is period 1 of day 1. Teacher and
 * section arguments to Rules are 0-based indexes.
 */
#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "common/memorymodel.h"
#include "construct/rules.h"

namespace {


// Default options: every override off, and both allowances at the construction's value.
RuleOptions looseOptions()
{
    return RuleOptions{};   // the construction's allowances of 10
}

TEST(Rules, UnsuitableTargetPassesTheWishOverrideButNeverTheMove)
{
    MemoryModel f(5, 7, 1);
    f.teacher(1);
    f.course(Math, 4);
    f.assign(1, 1, Math);
    RunModel& m = f.prepare();
    f.put(1, 0, Math, 1);
    // Teacher index 0 (teacher number 1) is made unsuitable at slot 3 after prepare().
    m.loadTeacherCell(0, 3, CellValue::unsuitable());

    RuleOptions o = looseOptions();
    EXPECT_FALSE(Rules(m, o).teacherTakes(0, 0, 3, 1));
    o.deleteTeacherRules = true;
    const Rules rules(m, o);
    // The teacher-rules override lets teacherTakes accept the unsuitable slot, but canMove into it
    // is still refused while slot 4 is accepted.
    EXPECT_TRUE(rules.teacherTakes(0, 0, 3, 1));
    EXPECT_FALSE(rules.canMove(f.code(1, Math), 0, 1, 3, MoveMode::Move));
    EXPECT_TRUE(rules.canMove(f.code(1, Math), 0, 1, 4, MoveMode::Move));
}

TEST(Rules, CourseConditionsAndTheCourseOverride)
{
    MemoryModel f(5, 7, 1);
    f.teacher(1);
    const int row = f.course(Math, 4);
    f.assign(1, 1, Math);
    RunModel& m = f.prepare();
    // The course is forbidden at slot 12 after prepare(), so Place from 11 to 12 fails until the
    // course override is set.
    m.courseRows[row].allowed[12] = false;
    RuleOptions o = looseOptions();
    EXPECT_FALSE(Rules(m, o).canMove(f.code(1, Math), 0, 11, 12, MoveMode::Place));
    o.deleteCourseRules = true;
    EXPECT_TRUE(Rules(m, o).canMove(f.code(1, Math), 0, 11, 12, MoveMode::Place));
    // An activity (number -1) has no assignment of its own and never moves.
    EXPECT_FALSE(Rules(m, o).canMove(CellValue::code(-1, m.courseIndex(Math)), 0, 11, 13, MoveMode::Place));
}

// A day is full when the teacher's lessons of the course on that day reach the limit. Each period
// of a pair counts once, so two pair periods against a limit of 2 are full.
TEST(Rules, ADayIsFullForTheCourseAtOrAboveItsLimit)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, char>> lessons;   // teacher, kind at periods 1, 2, ... of day 0
        int teacher;
        int limit;
        bool full;
    } cases[] = {
        {"a pair against limit 1 is full", {{1, '2'}, {1, '2'}}, 1, 1, true},
        {"three lessons against limit 2 are full", {{1, '1'}, {1, '2'}, {1, '2'}}, 1, 2, true},
        {"one lesson against limit 2 is not", {{1, '1'}}, 1, 2, false},
        {"a pair against limit 2 is full", {{1, '2'}, {1, '2'}}, 1, 2, true},
        {"a pair period counts like a single lesson", {{1, '2'}}, 1, 1, true},
        {"the same course with another teacher does not count", {{2, '1'}}, 1, 1, false},
        {"limit 0 on a day without the lesson", {}, 1, 0, true},
    };
    for (const Case& c : cases) {
        MemoryModel f(5, 7, 1);
        f.teacher(1);
        f.teacher(2);
        f.course(Math, 4);
        f.assign(1, 1, Math);
        f.assign(2, 1, Math);
        RunModel& m = f.prepare();
        int p = 1;
        // Lessons go to section 0 at periods 1, 2, and so on of day 0, each with the listed
        // teacher and kind.
        for (const auto& [teacher, kind] : c.lessons)
            f.put(teacher, 0, Math, p++, kind);
        EXPECT_EQ(Rules(m, looseOptions()).courseDayFull(0, 0, f.code(c.teacher, Math), c.limit), c.full) << c.what;
    }
}

TEST(Rules, TeacherDayAndRunTests)
{
    struct Case {
        const char* what;
        std::vector<int> periods;   // the teacher's lessons on day 0
        int maxInDay, maxTogether, maxDayValue, maxClassValue;
        bool dayFull;
    } cases[] = {
        {"five lessons, limit 5, no allowance", {1, 2, 3, 4, 5}, 5, 3, 0, 10, true},
        {"five lessons, limit 5, allowance 10", {1, 2, 3, 4, 5}, 5, 3, 10, 10, false},
        {"four lessons, limit 5", {1, 2, 4, 5}, 5, 3, 0, 10, false},
    };
    for (const Case& c : cases) {
        // Seven sections with one assignment each, so every lesson below can sit in its own
        // section.
        MemoryModel f(5, 7, 7);
        f.teacher(1, c.maxInDay, c.maxTogether);
        f.course(Math, 5);
        for (int s = 1; s <= 7; ++s)
            f.assign(1, s, Math);
        RunModel& m = f.prepare();
        int section = 0;
        for (int p : c.periods)
            f.put(1, section++, Math, p);
        // Positional fields: the day allowance, the class allowance, then three override flags
        // left off.
        RuleOptions o{c.maxDayValue, c.maxClassValue, false, false, false};
        // Five lessons against a limit of 5 are full with allowance 0; allowance 10 switches the
        // limit off, and four lessons are not full.
        EXPECT_EQ(Rules(m, o).teacherDayFull(0, 0), c.dayFull) << c.what;
    }

    TeacherDay day;
    // Busy periods 1, 2, 4, 5 and 6 give a longest run of 3 (periods 4 to 6).
    day.last = 10;
    for (int p : {1, 2, 4, 5, 6})
        day.busy[p] = true;
    EXPECT_EQ(day.longestRun(), 3);
    EXPECT_EQ(day.longestRunAfter(5, 3), 4);   // 1 .. 4 and 6: 5 left, 3 came
    // Period 2 leaving splits 1 and 4 to 6 apart, and nothing comes, so the run is still 3.
    EXPECT_EQ(day.longestRunAfter(2, 0), 3);
}

TEST(Rules, RunAfterAMoveWithinOneDay)
{
    // Lessons at 1, 2, 3, 4; the one at 3 moves to 7: 1, 2, 4, 7 leave a run of 2.
    MemoryModel f(5, 7, 4);
    // maxTogether 1; the first check below uses a class allowance of 0.
    f.teacher(1, 7, 1);
    f.course(Math, 4);
    for (int s = 1; s <= 4; ++s)
        f.assign(1, s, Math);
    RunModel& m = f.prepare();
    for (int p = 1; p <= 4; ++p)
        f.put(1, p - 1, Math, p);
    RuleOptions o{10, 0, false, false, false};
    EXPECT_TRUE(Rules(m, o).runTooLongAfterMove(0, Slot{0, 3}, Slot{0, 7}));    // 1 + 0 + 1 <= 2
    // Limits are read from the model when checked, so raising maxTogether after prepare() changes
    // the answer.
    m.teachers[0].maxTogether = 2;
    EXPECT_FALSE(Rules(m, o).runTooLongAfterMove(0, Slot{0, 3}, Slot{0, 7}));   // 3 > 2
    // A lesson coming from another day leaves 1 .. 4 in place: a run of 4.
    EXPECT_TRUE(Rules(m, o).runTooLongAfterMove(0, Slot{1, 3}, Slot{0, 7}));
}

TEST(Rules, DayAllowanceAppliesToMovesButNotToPlacements)
{
    // The teacher (limit 1 a day) has four lessons on day 1; a lesson of section 1 on day 0.
    MemoryModel f(5, 7, 5);
    f.teacher(1, 1, 3);
    f.course(Math, 4);
    for (int s = 1; s <= 5; ++s)
        f.assign(1, s, Math);
    RunModel& m = f.prepare();
    f.put(1, 0, Math, 1);
    for (int p = 1; p <= 4; ++p)
        f.put(1, p, Math, 10 + p);
    // Day allowance 3 with maxInDay 1: four lessons on day 1 reach 1 + 3, so day 1 is full for a
    // move.
    RuleOptions o{3, 10, false, false, false};
    const Rules rules(m, o);
    EXPECT_FALSE(rules.canMove(f.code(1, Math), 0, 1, 16, MoveMode::Move));   // 4 >= 1 + 3: the day is full
    EXPECT_TRUE(rules.canMove(f.code(1, Math), 0, 1, 16, MoveMode::Place));    // mode 0 applies no day test
    // The same Rules object now accepts the move, so Rules reads the teacher's limit from the
    // model at each check instead of a copy.
    m.teachers[0].maxInDay = 2;                                  // 4 < 2 + 3
    EXPECT_TRUE(rules.canMove(f.code(1, Math), 0, 1, 16, MoveMode::Move));
}

TEST(Rules, FirstPlacementTeacherTest)
{
    struct Case {
        std::vector<int> periods;
        int maxInDay, maxTogether, period;
        bool refused;
    } cases[] = {
        {{1, 2}, 2, 5, 5, true},       // the day holds exactly the limit
        {{1, 2}, 3, 2, 3, true},       // 1, 2, 3 in a row over a limit of 2
        {{1, 2}, 3, 2, 4, false},
        {{1, 2, 4}, 5, 3, 3, true},    // 1 .. 4
    };
    for (const Case& c : cases) {
        MemoryModel f(5, 7, 5);
        f.teacher(1, c.maxInDay, c.maxTogether);
        f.course(Math, 4);
        for (int s = 1; s <= 5; ++s)
            f.assign(1, s, Math);
        RunModel& m = f.prepare();
        int section = 0;
        for (int p : c.periods)
            f.put(1, section++, Math, p);
        EXPECT_EQ(Rules(m, looseOptions()).firstPlacementOverLimits(0, 0, 0, c.period), c.refused)
            << c.maxInDay << "/" << c.maxTogether << " at " << c.period;
    }
}

// The manual exchanges' switches; their defaults are the construction's.
TEST(Rules, ExchangeSwitches)
{
    // Each case moves the section-1 lesson at slot 1 to `target` with the three switches set, and
    // also checks teacherTakes at the unsuitable slot 3.
    struct Case {
        const char* what;
        bool requireFreeTarget, admitUnsuitableTarget, courseDayTest;
        int target;      // slot the lesson at 1 moves to
        bool canMove;
    } cases[] = {
        {"defaults: a \"0\" target is refused", true, false, true, 3, false},
        {"admitting \"0\" alone: the target is still not \"-1\"", true, true, true, 3, false},
        {"admitting \"0\" without the free-target demand", false, true, true, 3, true},
        {"no free-target demand: \"0\" still refused by the teacher test", false, false, true, 3, false},
        {"defaults: the course's day is full", true, false, true, 11, false},
        {"no course-day test", true, false, false, 11, true},
        {"a lesson of another section stays refused", false, true, false, 5, false},
    };
    for (const Case& c : cases) {
        MemoryModel f(5, 7, 2);
        f.teacher(1);
        f.course(Math, 4);
        f.assign(1, 1, Math);
        f.assign(1, 2, Math);
        RunModel& m = f.prepare();
        f.put(1, 0, Math, 1);
        f.put(1, 0, Math, 12);      // day 1 already holds the lesson once (limit 1)
        f.put(1, 1, Math, 5);       // the teacher is busy with section 2 at slot 5
        m.loadTeacherCell(0, 3, CellValue::unsuitable());
        // Set after prepare(): the lesson at 12 alone fills day 1, so target 11 is refused while
        // the course-day test is on.
        m.assignments[0].classMaxInDay = 1;
        // Both allowances off, so only the switches decide.
        RuleOptions o{Allowance::Off, Allowance::Off, false, false, false};
        o.requireFreeTarget = c.requireFreeTarget;
        o.admitUnsuitableTarget = c.admitUnsuitableTarget;
        o.courseDayTest = c.courseDayTest;
        const Rules rules(m, o);
        EXPECT_EQ(rules.canMove(f.code(1, Math), 0, 1, c.target, MoveMode::Move), c.canMove) << c.what;
        // teacherTakes at slot 3 follows admitUnsuitableTarget alone, whatever the other two
        // switches are.
        EXPECT_EQ(rules.teacherTakes(0, 0, 3, 1), c.admitUnsuitableTarget) << c.what;
    }
    EXPECT_TRUE(RuleOptions{}.requireFreeTarget);
    EXPECT_FALSE(RuleOptions{}.admitUnsuitableTarget);
    EXPECT_TRUE(RuleOptions{}.courseDayTest);
}

// Full means at least the limit: a teacher already over it gets no more.
TEST(Rules, TeacherDayOverTheLimitIsFull)
{
    MemoryModel f(5, 7, 7);
    // Day limit 3, while four lessons are placed on day 0 below, so the day is already over its
    // limit.
    f.teacher(1, 3, 7);
    f.course(Math, 5);
    for (int s = 1; s <= 7; ++s)
        f.assign(1, s, Math);
    RunModel& m = f.prepare();
    for (int p = 1; p <= 4; ++p)
        f.put(1, p - 1, Math, p);
    f.put(1, 6, Math, 11);
    // A strict day allowance, with the class allowance off.
    RuleOptions o{Allowance::Strict, Allowance::Off, false, false, false};
    EXPECT_TRUE(Rules(m, o).teacherDayFull(0, 0));
    // The section-7 lesson at slot 11 cannot move into the over-full day 0.
    EXPECT_FALSE(Rules(m, o).canMove(f.code(1, Math), 6, 11, 5, MoveMode::Move));
}

}  // namespace
