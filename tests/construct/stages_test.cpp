/*
 * Tests the construction stages on small fixture schools: the activity stage that fills grade-wide
 * lessons, the first placement of single lessons, and the stage that places lessons in pairs. Each
 * test builds a school in a TestDataFolder, loads it through StageRun, sets the boxes it needs and
 * runs stages through a fresh context, then reads class and teacher cells as text.
 */
#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "common/datafolder.h"
#include "common/schoolfixture.h"
#include "construct/activitystage.h"
#include "construct/firstplacement.h"
#include "construct/pairstage.h"
#include "core/cellcode.h"
#include "core/random.h"
#include "stagerun.h"

namespace {


TEST(ActivityStage, GradeWideLessonsAndTheLaterActivityWins)
{
    TestDataFolder folder;
    SchoolFixture f(folder.main());
    f.school(5, 7);
    const int g = f.grade(QStringLiteral("الأول"), 3, 7);
    const int t1 = f.teacher(QStringLiteral("أحمد"));
    const int t2 = f.teacher(QStringLiteral("باسم"));
    const int t3 = f.teacher(QStringLiteral("جمال"));
    f.teacherSlot(t1, 2, false);
    // Drawing has three lessons and may take slots 2 to 5, and sport has two lessons in slots 4 to
    // 6. The expectations show drawing at 2, 3 and 4 and sport at 4 and 5, with sport holding slot
    // 4 in the class cells.
    f.courseOnly(f.course(g, Drawing, 3, true), {2, 3, 4, 5});
    f.courseOnly(f.course(g, Sport, 2, true), {4, 5, 6});
    f.assign(t1, g, 0, Drawing, true);
    f.assign(t2, g, 0, Drawing, true);
    f.assign(t3, g, 0, Sport, true);

    StageRun run(folder.main());
    makeTableNasatBegin1(run.context());

    const QString art = cellCode(Drawing, -1);
    const QString sport = cellCode(Sport, -1);
    for (int section = 0; section < 3; ++section) {
        EXPECT_EQ(run.classText(section, 2), art);
        EXPECT_EQ(run.classText(section, 3), art);
        EXPECT_EQ(run.classText(section, 4), sport);
        EXPECT_EQ(run.classText(section, 5), sport);
        EXPECT_TRUE(run.model.classCell(section, 6).isEmpty());
    }
    // Teacher cells keep drawing at slot 4 even though the class cell shows sport.
    for (int t : {t1, t2})
        for (int s : {2, 3, 4})
            EXPECT_EQ(run.teacherText(t, s), art) << t << " at " << s;   // over the "0" too
    EXPECT_EQ(run.teacherText(t3, 4), sport);
    EXPECT_EQ(run.teacherText(t3, 6), QStringLiteral("-1"));
    // Activity lessons leave COURSE_TAKE at zero.
    for (const Assignment& a : run.model.assignments)
        EXPECT_EQ(a.courseTake, 0);
}

TEST(FirstPlacement, OnlyFreeSuitableAllowedSlots)
{
    TestDataFolder folder;
    SchoolFixture f(folder.main());
    f.school(1, 4);
    const int g = f.grade(QStringLiteral("الأول"), 1, 4);
    const int t = f.teacher(QStringLiteral("أحمد"));
    const int other = f.teacher(QStringLiteral("باسم"));
    f.teacherSlot(t, 1, false);                       // unsuitable
    f.courseOnly(f.course(g, Drawing, 1, true), {2});     // the class is busy at 2
    const int math = f.course(g, Math, 4);
    f.courseOnly(math, {1, 2, 3, 4});
    f.assign(t, g, 1, Math);
    f.assign(other, g, 0, Drawing, true);
    // Slot 4 is marked suitable again, so only the lesson loaded into the teacher cell below keeps
    // the teacher from it, which leaves slot 3 as the one open slot.
    f.teacherSlot(t, 4, true);

    StageRun run(folder.main());
    // The teacher teaches elsewhere at 4 (a lesson in the teacher cell).
    run.model.loadTeacherCell(run.model.teacherOfNo(t), 4, CellValue::code(9, run.model.courseIndex(Math)));
    // The activity stage runs first so that drawing occupies the class at slot 2 before first
    // placement looks for room.
    makeTableNasatBegin1(run.context());
    l1MakeFirstTable1(run.context());
    EXPECT_EQ(run.model.assignments[0].courseTake, 1);
    // The class cell names the teacher number, and the teacher cell names section 1.
    EXPECT_EQ(run.classText(0, 3), cellCode(Math, t));
    EXPECT_EQ(run.teacherText(t, 3), cellCode(Math, 1));
    EXPECT_TRUE(run.model.classCell(0, 1).isEmpty());
    EXPECT_TRUE(run.model.classCell(0, 4).isEmpty());
}

TEST(FirstPlacement, DailyMaximumAndTheStrictTeacherLimits)
{
    // placed is the expected COURSE_TAKE and mostInADay is the most lessons found in any one day.
    // With strict on, the teacher's own maxInDay of 2 caps the single day.
    struct Case {
        int days, count, maxInDay;
        bool strict;
        int placed;
        int mostInADay;
    } cases[] = {
        {5, 5, 5, false, 5, 1},    // limit 1: one period a day
        {1, 5, 2, false, 5, 5},    // one day: limit 5
        {1, 5, 2, true, 2, 2},     // the teacher's day is full at 2
    };
    for (const Case& c : cases) {
        TestDataFolder folder;
        SchoolFixture f(folder.main());
        f.school(c.days, 7);
        const int g = f.grade(QStringLiteral("الأول"), 1, 7);
        const int t = f.teacher(QStringLiteral("أحمد"), c.maxInDay, 7);
        f.course(g, Math, c.count);
        f.assign(t, g, 1, Math);

        StageRun run(folder.main());
        run.boxes.withMaxInDay = c.strict;
        l1MakeFirstTable1(run.context());
        EXPECT_EQ(run.model.assignments[0].courseTake, c.placed) << c.days << "/" << c.strict;
        int most = 0;
        // Counts the section's filled cells in each day's periods 1 to 7 and keeps the largest
        // count.
        for (int d = 0; d < c.days; ++d) {
            int n = 0;
            for (int p = 1; p <= 7; ++p)
                n += !run.model.classCell(0, slotOf(d, p)).isEmpty();
            most = std::max(most, n);
        }
        EXPECT_EQ(most, c.mostInADay) << c.days << "/" << c.strict;
    }
}

TEST(PairStage, NumberOfPairsIsCappedByTogetherNumberAndOpenPeriods)
{
    struct Case {
        int togetherNumber, takenBefore, pairCells;
    } cases[] = {{4, 0, 4}, {3, 0, 2}, {4, 4, 0}};
    // There are five lessons. A together number of 3 yields one pair of two cells, and with 4
    // lessons already taken only one remains, so no pair fits.
    for (const Case& c : cases) {
        TestDataFolder folder;
        SchoolFixture f(folder.main());
        f.school(5, 7);
        const int g = f.grade(QStringLiteral("الأول"), 1, 7);
        const int t = f.teacher(QStringLiteral("أحمد"));
        f.course(g, Math, 5, false, true, c.togetherNumber);
        f.assign(t, g, 1, Math);

        StageRun run(folder.main());
        run.model.assignments[0].courseTake = c.takenBefore;
        makeTogatherNew(run.context());
        int cells = 0;
        // Slots run to 60 to cover the whole week. Each lesson cell found must carry pair kind 2
        // in both the class cell and the teacher cell.
        for (int s = 1; s <= 60; ++s)
            if (run.model.classCell(0, s).isLesson()) {
                ++cells;
                EXPECT_EQ(run.classText(0, s), cellCodeOfKind(Math, t, 2));
                EXPECT_EQ(run.teacherText(t, s), cellCodeOfKind(Math, 1, 2));
            }
        EXPECT_EQ(cells, c.pairCells) << c.togetherNumber << "/" << c.takenBefore;
        EXPECT_EQ(run.model.assignments[0].courseTake, c.takenBefore + c.pairCells);
    }
}

TEST(PairStage, NeverAcrossABreakAndTheLastPeriodClosesAPair)
{
    TestDataFolder folder;
    SchoolFixture f(folder.main());
    f.school(1, 6);
    const int g = f.grade(QStringLiteral("الأول"), 1, 6);
    // A break after period 3 means a pair may not start at 3, and period 6 has no next period, so
    // the possible starts are 1, 2, 4 and 5.
    f.gradeBreaks(g, 3);
    const int t = f.teacher(QStringLiteral("أحمد"));
    f.course(g, Math, 2, false, true, 2);
    f.assign(t, g, 1, Math);

    StageRun run(folder.main());
    std::set<int> starts;
    // Two hundred tries from the baseline let the random stage show every start it can choose.
    // Each try records only its first lesson cell.
    for (int i = 0; i < 200; ++i) {
        run.model.resetToBaseline();
        makeTogatherNew(run.context());
        for (int p = 1; p <= 6; ++p)
            if (run.model.classCell(0, p).isLesson()) {
                starts.insert(p);
                EXPECT_TRUE(run.model.classCell(0, p + 1).isLesson());
                break;
            }
    }
    EXPECT_EQ(starts, (std::set<int>{1, 2, 4, 5}));
}

TEST(PairStage, UnsuitableTeacherCellsAndTheWishOverride)
{
    struct Case {
        bool overrideWishes;
        bool lessonInTheWay;
        bool placed;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        TestDataFolder folder;
        SchoolFixture f(folder.main());
        f.school(1, 2);
        const int g = f.grade(QStringLiteral("الأول"), 1, 2);
        const int t = f.teacher(QStringLiteral("أحمد"));
        // With two periods and slot 2 unsuitable, the only possible pair (periods 1 and 2) needs
        // the wish override, and a lesson already in the teacher cell blocks it even then.
        f.teacherSlot(t, 2, false);
        f.course(g, Math, 2, false, true, 2);
        f.assign(t, g, 1, Math);

        StageRun run(folder.main());
        if (c.lessonInTheWay)
            run.model.loadTeacherCell(0, 2, CellValue::code(-1, run.model.courseIndex(Math)));
        run.boxes.deleteTeacherRules = c.overrideWishes;
        makeTogatherNew(run.context());
        EXPECT_EQ(run.model.assignments[0].courseTake, c.placed ? 2 : 0) << c.overrideWishes << c.lessonInTheWay;
        if (c.placed) {
            EXPECT_EQ(run.teacherText(t, 2), cellCodeOfKind(Math, 1, 2));
        }
    }
}

}  // namespace
