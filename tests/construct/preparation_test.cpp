/*
 * Tests prepareRun on models loaded from the database with loadRunModel, using the school shape
 * {5, 7} that the fixture sets up. The first test checks the per-assignment values prepareRun
 * derives, classMaxInDay and courseInWeek, across allowed slots, teacher slots, days without
 * periods and pair settings. The second loads, prepares and writes back a school with stale
 * counters and dangling assignments. It then checks that TEACHER_COURSE is reset and pruned and
 * that TEACHER_FINAL gets its rows.
 */
#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "common/datafolder.h"
#include "common/schoolfixture.h"
#include "construct/modelloader.h"
#include "construct/modelwriter.h"
#include "construct/preparation.h"
#include "construct/runmodel.h"
#include "store/database.h"

namespace {


// Slot numbers are day * 10 + period, so 1, 11 and 21 are period 1 of days 0, 1 and 2. For
// example, 5 periods over those three days give at most 2 a day on 3 days.
TEST(Preparation, ClassMaxInDayAndCourseInWeek)
{
    struct Case {
        const char* what;
        int count;
        std::initializer_list<int> allowed;       // the course's slots
        std::initializer_list<int> teacherOnly;   // the teacher's slots; empty: all
        // With day 1 set to zero periods and allowed slots {1, 11}, only day 0 counts, so 2
        // periods give a day limit of 2 on one day.
        int dayWithoutPeriods;                    // -1: none
        bool pairs;
        int togetherNumber;
        // The pair cases show the value rising from 1 to 2 only when togetherNumber is non-zero.
        int classMax;
        int inWeek;
    } cases[] = {
        {"5 periods on 3 days", 5, {1, 11, 21}, {}, -1, false, 0, 2, 3},
        {"5 periods on 5 days", 5, {1, 11, 21, 31, 41}, {}, -1, false, 0, 1, 5},
        {"4 periods on 4 days", 4, {1, 11, 21, 31}, {}, -1, false, 0, 1, 4},
        {"teacher at period 1, course at period 4: the day counts", 3, {4}, {1}, -1, false, 0, 3, 1},
        {"no day fits: spread over the teaching days", 4, {1, 11}, {21}, -1, false, 0, 1, 2},
        {"a day without periods never counts", 2, {1, 11}, {}, 1, false, 0, 2, 1},
        {"periods beyond the grade's day are ignored", 2, {1, 9}, {}, -1, false, 0, 2, 1},
        {"a pair course is raised to 2", 5, {1, 11, 21, 31, 41}, {}, -1, true, 4, 2, 5},
        {"a pair flag without pairs stays", 5, {1, 11, 21, 31, 41}, {}, -1, true, 0, 1, 5},
    };
    // One data folder and fixture serve every case; f.clear() empties the school data between
    // cases.
    TestDataFolder folder;
    SchoolFixture f(folder.main());
    f.school(5, 7);
    for (const Case& c : cases) {
        f.clear();
        const int g = f.grade(QStringLiteral("الأول"), 1, 7);
        // Setting day `dayWithoutPeriods` to 0 periods removes that day from the grade.
        if (c.dayWithoutPeriods >= 0)
            f.gradePeriods(g, c.dayWithoutPeriods, 0);
        const int t = f.teacher(QStringLiteral("أحمد"));
        // With teacher slots given, all 60 slots are switched off first and then only the listed
        // ones on, so the teacher can teach nowhere else.
        if (c.teacherOnly.size()) {
            for (int s = 1; s <= 60; ++s)
                f.teacherSlot(t, s, false);
            for (int s : c.teacherOnly)
                f.teacherSlot(t, s, true);
        }
        // In the "beyond the grade's day" case, slot 9 is past the grade's 7 periods, so only slot
        // 1 counts and 2 periods land on one day.
        const int row = f.course(g, Math, c.count, false, c.pairs, c.togetherNumber);
        f.courseOnly(row, c.allowed);
        f.assign(t, g, 1, Math);

        RunModel m;
        // loadRunModel must get the same {5, 7} shape as f.school(5, 7).
        ASSERT_FALSE(loadRunModel(folder.main(), m, {5, 7}).failed());
        prepareRun(m);
        EXPECT_EQ(m.assignments[0].classMaxInDay, c.classMax) << c.what;
        EXPECT_EQ(m.assignments[0].courseInWeek, c.inWeek) << c.what;
    }
}

TEST(Preparation, CountersResetAndVanishedAssignmentsDeleted)
{
    TestDataFolder folder;
    Database& db = folder.main();
    SchoolFixture f(db);
    f.school(5, 7);
    const int first = f.grade(QStringLiteral("الأول"), 1, 7);
    const int second = f.grade(QStringLiteral("الثاني"), 1, 7);
    const int kept = f.teacher(QStringLiteral("أحمد"));
    const int gone = f.teacher(QStringLiteral("خالد"));
    f.course(first, Math, 4);
    f.course(first, QStringLiteral("نشاط"), 2, true);
    const int keptRow = f.assign(kept, first, 1, Math);
    f.assign(gone, first, 1, Math);                       // its teacher is deleted below
    f.assign(kept, second, 1, Math);                      // no course row in that grade
    const int activityRow = f.assign(gone, first, 0, QStringLiteral("نشاط"), true);
    // Dirty counters on every row, so that the reset to the course count with zero takes is
    // visible.
    f.exec(QStringLiteral("UPDATE TEACHER_COURSE SET COURSE_COUNT = 9, COURSE_TAKE = 3, TOGATHER_TAKE = 2"));
    f.exec(QStringLiteral("DELETE FROM TEACHERS WHERE TEACHER_NO = ?"), {gone});

    RunModel m;
    ASSERT_FALSE(loadRunModel(db, m, {5, 7}).failed());
    // prepareRun does the reset and the pruning; writeRunModel stores the result.
    prepareRun(m);
    ASSERT_FALSE(writeRunModel(db, m).failed());

    QList<QVariantList> rows;
    ASSERT_FALSE(db.select(QStringLiteral("SELECT ID, COURSE_COUNT, COURSE_TAKE, TOGATHER_TAKE FROM TEACHER_COURSE"
                                          " ORDER BY ID"),
                           {}, rows)
                     .failed());
    // Of the four assignments, the plain one of the kept teacher and the activity row survive.
    ASSERT_EQ(rows.size(), 2);
    // COURSE_COUNT is restored from the grade's course row (4), and both takes are zeroed.
    EXPECT_EQ(rows[0], (QVariantList{keptRow, 4, 0, 0}));
    // An activity row is not tested for its teacher; it stays.
    EXPECT_EQ(rows[1][0].toInt(), activityRow);
    // Teachers without assignments still get their row in TEACHER_FINAL.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM TEACHER_FINAL")).toInt(), 1);
}

}  // namespace
