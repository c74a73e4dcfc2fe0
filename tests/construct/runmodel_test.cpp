/*
 * Tests that a loaded and prepared RunModel writes its placements back to the database as exact
 * cell texts and counts, and that remainingByNeed orders the unplaced work. Each test builds a
 * school with SchoolFixture, then calls loadRunModel, prepareRun and, where it writes,
 * writeRunModel, in that order.
 */
#include <gtest/gtest.h>

#include "common/schoolfixture.h"
#include "construct/modelloader.h"
#include "construct/modelwriter.h"
#include "construct/preparation.h"
#include "construct/runmodel.h"
#include "core/cellcode.h"
#include "store/database.h"
#include "store/programvalues.h"

namespace {

TEST(RunModel, WritesBackTheExactCellTexts)
{
    SchoolFile file;
    Database& db = file.db;
    SchoolFixture& f = file.f;
    const int g = f.grade(QStringLiteral("الأول"), 12, 7);
    // Seven teachers are made so that the last one has number 7. The lambda returns that number,
    // and the expected texts below rely on it.
    const int t7 = [&] {
        int no = 0;
        for (int i = 0; i < 7; ++i)
            no = f.teacher(QStringLiteral("مدرس %1").arg(i));
        return no;
    }();
    // Slot 2, marked unsuitable, later shows as "0" in the teacher's final cell, while an
    // untouched slot such as 3 reads "-1".
    f.teacherSlot(t7, 2, false);
    f.course(g, QStringLiteral("علوم"), 3);
    f.assign(t7, g, 12, QStringLiteral("علوم"));

    RunModel model;
    ASSERT_FALSE(loadRunModel(db, model, {5, 7}).failed());
    prepareRun(model);
    ASSERT_EQ(model.sections.size(), 12u);
    const int a = 0;
    EXPECT_EQ(model.assignments[a].courseCount, 3);
    // One of the course's three lessons goes to slot 1, so COURSE_TAKE becomes 1 and section slot
    // 3 stays null.
    model.placeLesson(a, 1);
    ASSERT_FALSE(writeRunModel(db, model).failed());

    EXPECT_EQ(sectionFinalCell(db, 12, 1).toString(), QStringLiteral("7    1علوم"));
    EXPECT_EQ(teacherFinalCell(db, 7, 1).toString(), QStringLiteral("12   1علوم"));
    EXPECT_TRUE(sectionFinalCell(db, 12, 3).isNull());
    EXPECT_EQ(teacherFinalCell(db, 7, 2).toString(), QStringLiteral("0"));
    EXPECT_EQ(teacherFinalCell(db, 7, 3).toString(), QStringLiteral("-1"));
    // The description is the grade name cut to its first four characters, then a slash and the
    // section ID 12.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT FASEL_DESC FROM FASEL_FINAL WHERE ID = 12")).toString(),
              QStringLiteral("الأو / 12"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COURSE_TAKE FROM TEACHER_COURSE")).toInt(), 1);
    // 35 slots of the week less the unsuitable one.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT TEACHER_ALL FROM TEACHERS WHERE TEACHER_NO = 7")).toInt(), 34);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT TEACHER_ALL FROM TEACHER_COURSE")).toInt(), 34);
}

TEST(RunModel, RemainingByNeedPutsTheLargestNeedFirstThenGradeSectionCourse)
{
    SchoolFile file;
    Database& db = file.db;
    SchoolFixture& f = file.f;
    const int g = f.grade(QStringLiteral("الأول"), 2, 7);
    const int t = f.teacher(QStringLiteral("أحمد"));
    f.course(g, QStringLiteral("علوم"), 2);
    f.course(g, QStringLiteral("تاريخ"), 2);
    f.course(g, QStringLiteral("رياضيات"), 4);
    const int science2 = f.assign(t, g, 2, QStringLiteral("علوم"));
    const int history2 = f.assign(t, g, 2, QStringLiteral("تاريخ"));
    const int math1 = f.assign(t, g, 1, QStringLiteral("رياضيات"));
    const int science1 = f.assign(t, g, 1, QStringLiteral("علوم"));

    RunModel model;
    ASSERT_FALSE(loadRunModel(db, model, {5, 7}).failed());
    prepareRun(model);
    std::vector<int> ids;
    // Entries hold assignment indexes, so they are mapped to the stored IDs that f.assign returned
    // before the order is compared.
    for (const RemainingEntry& e : model.remainingByNeed())
        ids.push_back(model.assignments[e.assignment].id);
    // Need 4 first; then section 1 before 2; within a section course names in Arabic order.
    EXPECT_EQ(ids, (std::vector<int>{math1, science1, history2, science2}));
}

}  // namespace
