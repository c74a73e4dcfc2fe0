/*
 * Checks that lessons entered by hand come back in the final tables after a construction run when
 * the screen options ask for the hand table. Each test builds a small school through the fixture
 * in a SchoolFile, runs ConstructionDriver with a ManualBoxes observer, and then reads
 * FASEL_FINAL, TEACHER_FINAL and TEACHER_COURSE. The first test gives every placeable lesson by
 * hand, so the run succeeds in one try. The second puts an activity at the same slot as a hand
 * lesson of another section, and checks that both stand and no mark code is left behind.
 */
#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "common/schoolfixture.h"
#include "construct/constructiondriver.h"
#include "construct/runcontext.h"
#include "core/cellcode.h"
#include "store/database.h"

namespace {


// Observer whose one override turns on useHandTable; every other screen option keeps its
// ScreenOptions default.
class ManualBoxes : public RunObserver {
public:
    ScreenOptions options() override
    {
        ScreenOptions o;
        o.useHandTable = true;
        return o;
    }
};

// Math needs 2 periods and both are given by hand at slots 12 and 13, so the placing stages have
// nothing of Math left to do.
TEST(ManualMerge, EveryLessonByHandGivesTheManualTimetable)
{
    SchoolFile file;
    Database& db = file.db;
    SchoolFixture& f = file.f;
    const int g = f.grade(QStringLiteral("الأول"), 1, 7);
    const int t = f.teacher(QStringLiteral("أحمد"));
    const int a = f.teacher(QStringLiteral("باسم"));
    f.course(g, Math, 2);
    f.course(g, Drawing, 1, true);
    f.assign(t, g, 1, Math);
    f.assign(a, g, 0, Drawing, true);
    f.handLesson(g, 1, 1, t, Math, 12);
    f.handLesson(g, 1, 1, t, Math, 13);

    ManualBoxes boxes;
    ConstructionDriver driver(db, schoolWeek(), boxes);
    const RunResult r = driver.run();
    EXPECT_EQ(r.end, RunEnd::Success);
    // A single try means the first attempt ended in success with no retry.
    EXPECT_EQ(r.tries, 1);
    // Hand lessons come back as kind-2 codes, both in the class cell (teacher t) and in the
    // teacher cell (section 1).
    EXPECT_EQ(sectionFinalCell(db, 1, 12).toString(), cellCodeOfKind(Math, t, 2));
    EXPECT_EQ(teacherFinalCell(db, t, 13).toString(), cellCodeOfKind(Math, 1, 2));
    // The activity stage did not run: its first slot stays free.
    EXPECT_TRUE(sectionFinalCell(db, 1, 1).isNull());
    // Only one FASEL_FINAL row holds anything at slots 12 or 13, so the hand lessons were not
    // copied into another section.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM FASEL_FINAL WHERE %1")
                            .arg(QStringLiteral("TE_12 IS NOT NULL OR TE_13 IS NOT NULL")))
                  .toInt(),
              1);
    // Both hand lessons are counted in the teacher's COURSE_TAKE.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COURSE_TAKE FROM TEACHER_COURSE WHERE TEACHER_NO = ?"), {t}).toInt(), 2);
}

TEST(ManualMerge, ManualLessonComesBackOverAnActivity)
{
    SchoolFile file;
    Database& db = file.db;
    SchoolFixture& f = file.f;
    const int g = f.grade(QStringLiteral("الأول"), 2, 7);
    const int t1 = f.teacher(QStringLiteral("أحمد"));
    const int t2 = f.teacher(QStringLiteral("باسم"));
    const int supervisor = f.teacher(QStringLiteral("جمال"));
    f.course(g, Math, 1);
    f.course(g, Science, 1);
    // The activity may only sit at slot 1, the slot of section 1's hand lesson, so the two meet
    // there.
    f.courseOnly(f.course(g, Drawing, 1, true), {1});
    f.assign(t1, g, 1, Math);
    f.assign(t2, g, 2, Science);                      // a lesson left for the placing stages
    f.assign(supervisor, g, 0, Drawing, true);
    f.handLesson(g, 1, 1, t1, Math, 1);

    ManualBoxes boxes;
    ConstructionDriver driver(db, schoolWeek(), boxes);
    ASSERT_EQ(driver.run().end, RunEnd::Success);
    // Even a single hand lesson comes back with kind 2.
    EXPECT_EQ(sectionFinalCell(db, 1, 1).toString(), cellCodeOfKind(Math, t1, 2));
    // The activity cell carries number -1 instead of a teacher or section.
    EXPECT_EQ(sectionFinalCell(db, 2, 1).toString(), cellCode(Drawing, -1));
    EXPECT_EQ(teacherFinalCell(db, t1, 1).toString(), cellCodeOfKind(Math, 1, 2));
    EXPECT_EQ(teacherFinalCell(db, supervisor, 1).toString(), cellCode(Drawing, -1));
    // No mark is left anywhere.
    const QString mark = cellCode(ManualMarkCourse, -1);
    QStringList anyMark;
    // One "TE_n = ?" term for each of the 60 slot columns, joined by OR below.
    for (int s = 1; s <= 60; ++s)
        anyMark << QStringLiteral("TE_%1 = ?").arg(s);
    QVariantList marks;
    // The bind list repeats the mark 60 times so that each placeholder gets its own value.
    for (int s = 1; s <= 60; ++s)
        marks << mark;
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM FASEL_FINAL WHERE ") + anyMark.join(QStringLiteral(" OR ")),
                        marks)
                  .toInt(),
              0);
}

}  // namespace
