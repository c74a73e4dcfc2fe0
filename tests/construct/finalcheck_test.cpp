/*
 * Tests findDoubleBooking on cells loaded straight into a RunModel, then the driver's reaction
 * when a repair stage leaves a double booking behind. On the class side whole teacher numbers are
 * compared, so 7 beside 70 or 10 beside 100 is no clash, while the same number twice at one slot
 * is. On the teacher side, two teachers holding the same section code at one slot clash. A clash
 * planted in the first try only must lead to a second, clean try.
 */
#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "common/datafolder.h"
#include "common/memorymodel.h"
#include "common/schoolfixture.h"
#include "construct/constructiondriver.h"
#include "construct/finalcheck.h"
#include "construct/runcontext.h"

namespace {


TEST(FinalCheck, WholeNumbersOnTheClassSideAndSectionsOnTheTeacherSide)
{
    struct Case {
        const char* what;
        int first, second;   // teacher numbers in the class cells of two sections at one slot
        bool conflict;
    } cases[] = {
        {"teacher 7 and teacher 70", 7, 70, false},
        {"teacher 10 and teacher 100", 10, 100, false},
        {"teacher 7 twice", 7, 7, true},
        {"an activity in both sections", -1, -1, false},
    };
    for (const Case& c : cases) {
        MemoryModel f(5, 7, 2);
        for (int no : {7, 10, 70, 100})
            f.teacher(no);
        f.course(Math, 1);
        RunModel& m = f.prepare();
        m.loadClassCell(0, 23, f.code(c.first, Math));
        m.loadClassCell(1, 23, f.code(c.second, Math));
        // Sections 0 and 1 share slot 23; any clash must be reported on the class side at that
        // slot.
        const Conflict found = findDoubleBooking(m);
        EXPECT_EQ(bool(found), c.conflict) << c.what;
        if (c.conflict) {
            EXPECT_EQ(found.side, Conflict::Class);
            EXPECT_EQ(found.slot, 23);
        }
    }

    MemoryModel f(5, 7, 2);
    f.teacher(7);
    f.teacher(8);
    f.course(Math, 1);
    RunModel& m = f.prepare();
    // Two teacher rows hold the code for section 2 at slot 5, which must be reported on the
    // teacher side with number 2.
    m.loadTeacherCell(0, 5, CellValue::code(2, m.courseIndex(Math)));
    m.loadTeacherCell(1, 5, CellValue::code(2, m.courseIndex(Math)));
    const Conflict found = findDoubleBooking(m);
    EXPECT_EQ(found.side, Conflict::Teacher);
    EXPECT_EQ(found.number, 2);
}

// A repair stage that places the one lesson the first placement cannot and,
// in the first try only, books its teacher in a second section at the same slot.
TEST(FinalCheck, APlantedConflictStartsANewTry)
{
    TestDataFolder folder;
    Database& db = folder.main();
    SchoolFixture f(db);
    f.school(5, 7);
    const int g = f.grade(QStringLiteral("الأول"), 2, 7);
    const int t = f.teacher(QStringLiteral("أحمد"));
    f.courseOnly(f.course(g, Math, 1), {});
    f.assign(t, g, 1, Math);

    int calls = 0;
    RepairStages stages;
    stages.moveInClass = [&calls](RunContext& ctx) {
        RunModel& m = ctx.model();
        if (!m.hasRemaining())
            return;
        // Places the one lesson the first placement leaves over; on the first call only, it copies
        // that lesson's class code into section 1 at slot 1, booking the teacher twice there.
        m.placeLesson(0, 1);
        if (++calls == 1)
            m.loadClassCell(1, 1, m.classCode(m.assignments[0]));
    };
    RunObserver observer;
    ConstructionDriver driver(db, schoolWeek(), observer, stages);
    const RunResult r = driver.run();
    EXPECT_EQ(r.end, RunEnd::Success);
    EXPECT_EQ(r.tries, 2);
    // The stored row with ID 2 has no TE_1 value, so the booking planted in the first try was not
    // written.
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT TE_1 FROM FASEL_FINAL WHERE ID = 2")).isNull());
}

}  // namespace
