#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/schoolfixture.h"
#include "construct/improvement.h"
#include "construct/improvementrun.h"
#include "construct/modelloader.h"
#include "construct/modelwriter.h"
#include "construct/preparation.h"
#include "construct/teachercheck.h"
#include "repairmodel.h"
#include "core/days.h"
#include "store/database.h"
#include "store/programvalues.h"

namespace {

const QStringList Courses = {QStringLiteral("أحياء"), QStringLiteral("تاريخ"), QStringLiteral("جغرافيا"),
                             QStringLiteral("دين"), QStringLiteral("رياضيات"), QStringLiteral("علوم")};

// One section; teacher 1 (limit 3 in a row) teaches a course at each of the
// listed slots.
void teach(RepairModel& m, int teacherNo, const std::vector<int>& at, int firstCourse = 0)
{
    for (int i = 0; i < int(at.size()); ++i)
        m.put(teacherNo, 1, Courses[firstCourse + i], at[i]);
}

// Lessons at periods 1 to 5 and a limit of 3: the lesson at period 1 goes
// first (to the next day: within the day it would keep a run of 5), then the
// lesson at period 2 to period 1 leaves a run of 3, and the rest stays.
TEST(ImprovementPass, MovesTheDaysLessonsInPeriodOrderUntilTheRunIsWithinTheLimit)
{
    RepairModel m(2, 6);
    m.teacher(1, 5, 3);
    for (int i = 0; i < 5; ++i)
        m.assign(1, 1, Courses[i]);
    m.build();
    teach(m, 1, {1, 2, 3, 4, 5});

    const ImprovementOutcome out = generalMoveTeachers(m.context(0, 0));

    EXPECT_EQ(m.cls(1, 11), m.code(1, Courses[0]));
    EXPECT_EQ(m.cls(1, 1), m.code(1, Courses[1]));
    EXPECT_EQ(m.cls(1, 2), QString());
    for (int p = 3; p <= 5; ++p)
        EXPECT_EQ(m.cls(1, p), m.code(1, Courses[p - 1]));
    EXPECT_TRUE(out.improved);
    EXPECT_EQ(improvementMessage(out), QStringLiteral("تم اجراء بعض التحسينات على\nمدرس 1\n"));
    EXPECT_EQ(m.inconsistency(), QString());
}

// Teacher 1 is over the limit on both days and improved on both; teacher 2 is
// over it on day 1 but suited nowhere else.
TEST(ImprovementPass, NamesEachImprovedTeacherOnce)
{
    RepairModel m(2, 6, 2);
    m.teacher(1, 5, 3);
    m.teacher(2, 5, 3);
    for (const QString& c : Courses.mid(0, 4))
        m.assign(1, 1, c, 2, 1);
    for (const QString& c : Courses.mid(0, 4))
        m.assign(2, 2, c);
    m.build();
    teach(m, 1, {1, 2, 3, 4});
    teach(m, 1, {11, 12, 13, 14});
    for (int i = 0; i < 4; ++i)
        m.put(2, 2, Courses[i], i + 1);
    m.block(2, {5, 6, 11, 12, 13, 14, 15, 16});

    const ImprovementOutcome out = generalMoveTeachers(m.context(0, 0));

    EXPECT_EQ(out.teachers, QStringList{QStringLiteral("مدرس 1")});
    EXPECT_EQ(m.cls(1, 6), m.code(1, Courses[0]));
    EXPECT_EQ(m.cls(1, 16), m.code(1, Courses[0]));
    EXPECT_EQ(m.inconsistency(), QString());
}

TEST(ImprovementPass, SaysSoWhenNothingCouldMove)
{
    RepairModel m(1, 5);
    m.teacher(1, 5, 3);
    for (const QString& c : Courses.mid(0, 4))
        m.assign(1, 1, c);
    m.build();
    teach(m, 1, {1, 2, 3, 4});
    m.block(1, {5});
    const TimetableCells before = m.cells();

    const ImprovementOutcome out = generalMoveTeachers(m.context(0, 0));

    EXPECT_FALSE(out.improved);
    EXPECT_TRUE(m.unchangedSince(before));
    EXPECT_EQ(improvementMessage(out), QStringLiteral("لم أتمكن من اجراء أي تحسين"));
}

// Limit 2 in a row: day 1 holds periods 1 to 3, day 2 periods 1 and 2; slot 4
// holds another teacher's lesson that cannot leave. With the consecutive
// allowance at 10 the lesson at period 1 may go to 13 and make a run of 3
// there; at 0 it goes to 14.
TEST(ImprovementPass, TheConsecutiveAllowanceDecidesWhetherARunMayGrowElsewhere)
{
    for (const auto& [allowance, target] : {std::pair{10, 13}, std::pair{0, 14}}) {
        SCOPED_TRACE(allowance);
        RepairModel m(2, 4);
        m.teacher(1, 5, 2);
        m.teacher(2);
        for (const QString& c : Courses.mid(0, 5))
            m.assign(1, 1, c);
        m.assign(2, 1, Courses[5]);
        m.build();
        teach(m, 1, {1, 2, 3, 11, 12});
        m.put(2, 1, Courses[5], 4);
        m.block(2, {1, 2, 3});

        generalMoveTeachers(m.context(10, allowance));

        EXPECT_EQ(m.cls(1, target), m.code(1, Courses[0]));
        EXPECT_EQ(m.inconsistency(), QString());
    }
}

// A stored timetable: one section, teacher A (at most 3 a day, 2 in a row)
// with periods 1 to 4 of day 1 and 1 to 3 of day 2; teacher B within limits.
class StoredTimetable : public ::testing::Test {
protected:
    void SetUp() override
    {
        SchoolFixture f(db());
        f.school(2, 6);
        const int g = f.grade(QStringLiteral("الأول"), 1, 6);
        a = f.teacher(QStringLiteral("أحمد"), 3, 2);
        b = f.teacher(QStringLiteral("باسم"), 5, 3);
        f.course(g, QStringLiteral("رياضيات"), 7);
        f.course(g, QStringLiteral("علوم"), 1);
        f.assign(a, g, 1, QStringLiteral("رياضيات"));
        f.assign(b, g, 1, QStringLiteral("علوم"));

        RunModel model;
        ASSERT_FALSE(loadRunModel(db(), model, {2, 6}).failed());
        prepareRun(model);
        for (int s : {1, 2, 3, 4, 11, 12, 13})
            model.placeLesson(0, s);
        model.placeLesson(1, 6);
        ASSERT_FALSE(writeRunModel(db(), model).failed());
    }
    Database& db() { return folder.main(); }
    QString cell(const QString& table, const QString& key, int keyValue, int slot)
    {
        return db().scalar(QStringLiteral("SELECT TE_%1 FROM %2 WHERE %3 = ?").arg(slot).arg(table, key), {keyValue})
            .toString();
    }

    TestDataFolder folder;
    RunObserver observer;
    int a = 0;
    int b = 0;
};

TEST_F(StoredTimetable, TheCheckListsEveryDayOverTheConsecutiveLimit)
{
    std::vector<TeacherErrorRow> rows;
    const DbError e = runTeacherCheck(db(), schoolWeek(), observer, rows);
    ASSERT_FALSE(e.failed()) << e.text.toStdString();

    ASSERT_EQ(rows.size(), 2u);
    // Over both limits: both counts; over the consecutive limit only: MAX_IN_DAY 0.
    EXPECT_EQ(rows[0].teacherNo, a);
    EXPECT_EQ(rows[0].teacherName, QStringLiteral("أحمد"));
    EXPECT_EQ(rows[0].maxInDay, 4);
    EXPECT_EQ(rows[0].maxTogather, 4);
    EXPECT_EQ(rows[0].dayNo, 0);
    EXPECT_EQ(rows[0].dayName, dayNameOfNumber(1));
    EXPECT_EQ(rows[1].maxInDay, 0);
    EXPECT_EQ(rows[1].maxTogather, 3);
    EXPECT_EQ(rows[1].dayNo, 1);
    EXPECT_EQ(rows[1].dayName, dayNameOfNumber(2));
}

TEST_F(StoredTimetable, TheImprovementWritesItsMovesBackAndTheCheckSeesThem)
{
    const ImprovementRun run = runImprovementPass(db(), schoolWeek(), observer, 10, 0);
    ASSERT_FALSE(run.error.failed()) << run.error.text.toStdString();
    ASSERT_TRUE(run.tablesMatch);
    EXPECT_EQ(run.outcome.teachers, QStringList{QStringLiteral("أحمد")});

    // Every moved lesson is in both tables.
    int lessons = 0;
    for (int s = 1; s <= 16; ++s) {
        const QString c = cell(QStringLiteral("FASEL_FINAL"), QStringLiteral("ID"), 1, s);
        const QString t = cell(QStringLiteral("TEACHER_FINAL"), QStringLiteral("TEACHER_NO"), a, s);
        EXPECT_EQ(c == QStringLiteral("%1    1رياضيات").arg(a), t == QStringLiteral("1    1رياضيات")) << s;
        lessons += t == QStringLiteral("1    1رياضيات");
    }
    EXPECT_EQ(lessons, 7);

    std::vector<TeacherErrorRow> rows;
    ASSERT_FALSE(runTeacherCheck(db(), schoolWeek(), observer, rows).failed());
    EXPECT_TRUE(rows.empty());
}

}  // namespace
