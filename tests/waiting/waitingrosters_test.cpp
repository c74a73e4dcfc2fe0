/*
 * Tests WaitingRosters, the model behind the standby screen. open reads rosters, teacher rows and
 * timetable cells from the database. view, candidates, cellText and dutyClashes answer from what
 * was read, while place, removeDuty, emptyRoster and addRoster write to the database. Rows changed
 * after opening are seen only by a new open. place and removeDuty take the roster before the
 * teacher or slot, while view takes the teacher first, then the roster.
 */
#include <gtest/gtest.h>

#include "common/resultrows.h"
#include "common/schoolfixture.h"
#include "common/screendriver.h"
#include "core/cellcode.h"
#include "core/slot.h"
#include "waiting/waitingrosters.h"

namespace {

// Five days of seven periods; teachers 1 .. 4, "سالم" the short name of 1 and 3.
struct WaitingSchool {
    // Writes the four teachers and roster rows 1 to rosters before anything is opened.
    explicit WaitingSchool(int rosters = 2) : rows(s.db)
    {
        rows.teacher(1, QStringLiteral("سالم علي"), QStringLiteral("سالم"));
        rows.teacher(2, QStringLiteral("خالد فهد"), QStringLiteral("خالد"));
        rows.teacher(3, QStringLiteral("سالم عمر"), QStringLiteral("سالم"));
        rows.teacher(4, QStringLiteral("ماجد حسن"), QStringLiteral("ماجد"));
        for (int id = 1; id <= rosters; ++id)
            rows.roster(id);
    }
    // EXPECT rather than ASSERT, so the test goes on with whatever open managed to read.
    WaitingRosters open()
    {
        WaitingRosters w;
        const DbError e = w.open(s.db);
        EXPECT_FALSE(e.failed()) << e.text.toStdString();
        return w;
    }
    SchoolFile s;
    ResultRows rows;
};

TEST(WaitingRosters, RostersOneAndTwoAreMadeOnFirstOpening)
{
    // Zero, one or two existing rosters all end as rosters 1 and 2; five existing ones are kept
    // with nothing added.
    for (const int existing : {0, 1, 2, 5}) {
        WaitingSchool t(existing);
        const WaitingRosters w = t.open();
        const QStringList expected = existing == 5
            ? QStringList{QStringLiteral("منتظر 1"), QStringLiteral("منتظر 2"), QStringLiteral("منتظر 3"),
                          QStringLiteral("منتظر 4"), QStringLiteral("منتظر 5")}
            : QStringList{QStringLiteral("منتظر 1"), QStringLiteral("منتظر 2")};
        EXPECT_EQ(w.rosterCaptions(), expected) << existing;
    }
}

TEST(WaitingRosters, LaterPeriodsOfShortDaysAreHidden)
{
    WaitingSchool t;
    // With no grade, all seven periods of day 0 show.
    EXPECT_EQ(t.open().shownPeriods(0), 7);   // no grade: nothing hidden
    const int y = t.s.f.grade(QStringLiteral("الأول"), 1, 5);
    t.s.f.grade(QStringLiteral("الثاني"), 1, 6);
    // Day 4 of the first grade is lengthened to seven periods. Day 4 therefore shows seven, while
    // day 0 shows six, the longest day of the counted grades.
    t.s.f.gradePeriods(y, 4, 7);
    // This grade's seven periods must not raise day 0 above six, so a grade made with false is
    // left out of the count.
    t.s.f.grade(QStringLiteral("الرابع"), 1, 7, false);
    const WaitingRosters w = t.open();
    EXPECT_EQ(w.shownPeriods(0), 6);
    EXPECT_EQ(w.shownPeriods(4), 7);
    EXPECT_FALSE(w.isShown(slotOf(0, 7)));
}

TEST(WaitingRosters, DutiesAreKnownByTheTeacherNumber)
{
    WaitingSchool t;
    const int slot = slotOf(1, 2);
    // Teacher 1 was "سالم القديم" when this duty was written in roster 2.
    t.rows.rosterCell(2, slot, cellCode(QStringLiteral("سالم القديم"), 1));
    t.rows.rosterCell(1, slotOf(0, 1), cellCode(QStringLiteral("سالم"), 3));
    WaitingRosters w = t.open();
    WaitingRosters::Placing result;
    ASSERT_FALSE(w.place(t.s.db, 1, 1, slot, result).failed());
    EXPECT_EQ(result, WaitingRosters::Placing::AlreadyOnDuty);
    // The other "سالم" stands by in roster 1; teacher 1 has no duty there.
    EXPECT_EQ(w.view(1, 1).duties, 0);
    EXPECT_EQ(w.view(3, 1).duties, 1);
    EXPECT_EQ(w.view(1, 2).duties, 1);
    // Placed: the code as CELL_CODE writes it, replacing the teacher there.
    ASSERT_FALSE(w.place(t.s.db, 1, 1, slotOf(0, 1), result).failed());
    EXPECT_EQ(result, WaitingRosters::Placing::Placed);
    // The stored cell is the teacher number with the current short name, replacing teacher 3 who
    // stood there.
    EXPECT_EQ(valueOf(t.s.db, QStringLiteral("SELECT TE_1 FROM WAIT_TABLE WHERE WAIT_ID = 1")).toString(),
              QStringLiteral("1    1سالم"));
    EXPECT_EQ(w.cellText(1, slotOf(0, 1)), QStringLiteral("سالم"));
}

TEST(WaitingRosters, OnlyFreeSlotsTakeADuty)
{
    WaitingSchool t;
    // A "0" cell and a lesson cell both make a slot not free.
    t.rows.teacherCell(2, slotOf(0, 3), QStringLiteral("0"));
    t.rows.teacherCell(2, slotOf(0, 4), cellCode(QStringLiteral("علوم"), 5));
    WaitingRosters w = t.open();
    WaitingRosters::Placing result;
    for (const int slot : {slotOf(0, 3), slotOf(0, 4)}) {
        ASSERT_FALSE(w.place(t.s.db, 1, 2, slot, result).failed());
        EXPECT_EQ(result, WaitingRosters::Placing::NotFree);
    }
    const WaitingRosters::TeacherView v = w.view(2, 1);
    // mayStand is indexed from 0, so slot n sits at n - 1.
    EXPECT_FALSE(v.mayStand[slotOf(0, 3) - 1]);
    EXPECT_TRUE(v.mayStand[slotOf(0, 5) - 1]);
    // Only the lesson cell counts, not the "0" cell: one lesson on day 0 and one in all. A load of
    // 24 is expected for teacher 2, who was written with no load.
    EXPECT_EQ(v.dayLessons[0], 1);
    EXPECT_EQ(v.lessons, 1);
    EXPECT_EQ(v.load, 24);
}

TEST(WaitingRosters, CandidatesByDutiesThenDayLoadThenNumber)
{
    struct Duty {
        int teacher, roster, slot;
    };
    struct Case {
        const char* what;
        QList<Duty> duties;
        QList<QPair<int, int>> lessons;   // teacher, slot
        QList<int> expected;              // teacher numbers, best first
    };
    const int slot = slotOf(2, 3);
    // Teacher 4 teaches in the slot in every case.
    const Case cases[] = {
        {"ties", {}, {}, {1, 2, 3}},
        {"fewest duties over all rosters", {{1, 1, slotOf(0, 1)}, {1, 2, slotOf(1, 1)}, {2, 2, slotOf(0, 2)}}, {},
         {3, 2, 1}},
        {"fewest lessons that day", {}, {{1, slotOf(2, 1)}, {1, slotOf(2, 2)}, {2, slotOf(2, 5)}, {3, slotOf(3, 1)}},
         {3, 2, 1}},
        {"on standby there in another roster", {{2, 2, slot}}, {}, {1, 3}},
    };
    for (const Case& c : cases) {
        WaitingSchool t;
        t.rows.teacherCell(4, slot, cellCode(QStringLiteral("علوم"), 5));
        for (const auto& [teacher, lessonSlot] : c.lessons)
            t.rows.teacherCell(teacher, lessonSlot, cellCode(QStringLiteral("علوم"), 5));
        // Duty cells use the name x; only the number in the code identifies the teacher.
        for (const Duty& d : c.duties)
            t.rows.rosterCell(d.roster, d.slot, cellCode(QStringLiteral("x"), d.teacher));
        const WaitingRosters w = t.open();
        QList<int> numbers;
        for (const WaitingRosters::Candidate& candidate : w.candidates(slot))
            numbers << candidate.number;
        EXPECT_EQ(numbers, c.expected) << c.what;
    }
    // With no lesson for teacher 4 here, all four are candidates. Teacher 1, with one duty and one
    // lesson that day, comes last, and the candidate carries both counts.
    WaitingSchool t;
    t.rows.teacherCell(1, slotOf(2, 1), cellCode(QStringLiteral("علوم"), 5));
    t.rows.rosterCell(1, slotOf(0, 1), cellCode(QStringLiteral("x"), 1));
    const QList<WaitingRosters::Candidate> list = t.open().candidates(slot);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list.last().number, 1);
    EXPECT_EQ(list.last().duties, 1);
    EXPECT_EQ(list.last().dayLessons, 1);
}

TEST(WaitingRosters, EmptyRemoveAddAndClashes)
{
    WaitingSchool t;
    WaitingRosters w = t.open();
    WaitingRosters::Placing result;
    // Two duties for teacher 2 in roster 1; removing the first leaves one.
    ASSERT_FALSE(w.place(t.s.db, 1, 2, slotOf(0, 1), result).failed());
    ASSERT_FALSE(w.place(t.s.db, 1, 2, slotOf(0, 2), result).failed());
    ASSERT_FALSE(w.removeDuty(t.s.db, 1, slotOf(0, 1)).failed());
    EXPECT_EQ(w.view(2, 1).duties, 1);
    // Teacher 2 now teaches in his duty's slot: the duty shows the clash.
    t.rows.teacherCell(2, slotOf(0, 2), cellCode(QStringLiteral("علوم"), 5));
    WaitingRosters again = t.open();
    EXPECT_TRUE(again.dutyClashes(1, slotOf(0, 2)));
    // emptyRoster must clear roster 1, checked on TE_2 where the remaining duty sat.
    ASSERT_FALSE(again.emptyRoster(t.s.db, 1).failed());
    EXPECT_EQ(valueOf(t.s.db, QStringLiteral("SELECT COUNT(*) FROM WAIT_TABLE WHERE TE_2 IS NOT NULL")).toInt(), 0);
    int id = 0;
    // With rosters 1 and 2 present, addRoster hands back 3 and the captions grow to three.
    ASSERT_FALSE(again.addRoster(t.s.db, id).failed());
    EXPECT_EQ(id, 3);
    EXPECT_EQ(again.rosterCaptions().size(), 3);
}

}  // namespace
