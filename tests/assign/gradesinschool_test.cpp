/*
 * Tests of the two screens that shape the school's grades. PUT_SCHOOL_YEAR moves grades in and out
 * of the school between two KeyedLists. REST edits each grade's section count, two breaks and the
 * period each break follows, in a CountGrid. The tests check messages, tooltips, grid text and the
 * YEARS columns IN_SCHOOL, FASEL_COUNT, REST_n and CLASS_n. They also cover another screen
 * changing the grade list while REST holds unsaved edits.
 */
#include <QPushButton>
#include <gtest/gtest.h>

#include "assign/ui/restform.h"
#include "assignseed.h"
#include "common/coursenames.h"
#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "shell/ui/countgridmode.h"
#include "shell/ui/keyedlist.h"

namespace {


TEST(PutSchoolYear, SendAndReturnChangeOnlyInSchool)
{
    TestDataFolder folder;
    Database& db = folder.main();
    ScriptedMessages messages;
    const int a = seedGrade(db, FirstGrade, 3, 7, false);
    // The grade starts out of the school with a first break after period 3 already set, so the
    // test can show those values survive moving in and out.
    run(db, QStringLiteral("UPDATE YEARS SET REST_1 = -1, CLASS_1 = 3 WHERE YEAR_NO = ?"), {a});
    seedCourse(db, a, QStringLiteral("X"), 4);
    seedAssignment(db, seedTeacher(db, QStringLiteral("T")), a, 1, QStringLiteral("X"));
    seedGrade(db, SecondGrade, 1, 7, true);

    ScreenDriver d("PUT_SCHOOL_YEAR");
    auto* available = d.get<KeyedList>("YEAR_LIST");
    auto* chosen = d.get<KeyedList>("SCHOOL_YEAR_LIST");
    // YEAR_LIST lists both grades, in the school or not; SCHOOL_YEAR_LIST lists only the one in
    // the school.
    EXPECT_EQ(available->count(), 2);
    EXPECT_EQ(chosen->count(), 1);
    EXPECT_EQ(d.get<QPushButton>("SEND")->toolTip(), QStringLiteral("لإضافة المرحلة المختارة"));
    EXPECT_EQ(d.get<QPushButton>("RETURN")->toolTip(), QStringLiteral("لحذف المرحلة الدراسة المختارة"));

    d.click("SEND");    // nothing chosen
    d.click("RETURN");  // nothing chosen
    // Key 2 is the second grade seeded here, which is already in the school, so SEND gives the
    // third message.
    available->selectRow(available->rowOfKey(2));
    d.click("SEND");    // already in the school
    available->selectRow(available->rowOfKey(a));
    // A double click adds the grade just as SEND does.
    emit available->itemDoubleClicked(available->currentItem());
    EXPECT_EQ(messages.shown, (QStringList{QStringLiteral("لا توجد مرحلة مختارة "), QStringLiteral("لا توجد مرحلة مختارة "),
                                           QStringLiteral("هذه المرحلة مدخلة من قبل")}));
    EXPECT_EQ(chosen->count(), 2);

    const auto gradeRow = QStringLiteral("SELECT IN_SCHOOL, FASEL_COUNT, REST_1, CLASS_1 FROM YEARS WHERE YEAR_NO = ?");
    EXPECT_EQ(rowsOf(db, gradeRow, {a}), (QList<QVariantList>{{-1, 3, -1, 3}}));
    chosen->selectRow(chosen->rowOfKey(a));
    // A double click on the school's list takes the grade out.
    emit chosen->itemDoubleClicked(chosen->currentItem());
    EXPECT_EQ(chosen->rowOfKey(a), -1);
    // Out of the school and back: sections, breaks, courses and assignments stay.
    EXPECT_EQ(rowsOf(db, gradeRow, {a}), (QList<QVariantList>{{0, 3, -1, 3}}));
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM COURSE_IN_SCHOOL")).toInt(), 1);
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM TEACHER_COURSE")).toInt(), 1);
    available->selectRow(available->rowOfKey(a));
    d.click("SEND");
    // Back in with IN_SCHOOL -1, with the rest of its row as before.
    EXPECT_EQ(rowsOf(db, gradeRow, {a}), (QList<QVariantList>{{-1, 3, -1, 3}}));
}

TEST(Rest, AnEmptySchoolStillShowsItsButtonsAndSavesNothing)
{
    TestDataFolder folder;
    Database& db = folder.main();
    // The only grade is out of the school, so the grid has no rows.
    seedGrade(db, FirstGrade, 2, 7, false);
    ScreenDriver d("REST");
    auto* screen = static_cast<RestForm*>(d.screen());
    // REST has no close box; both of its buttons must stay visible even with an empty grid.
    EXPECT_FALSE(screen->hasCloseBox());
    EXPECT_EQ(d.get<CountGrid>("REST_GRID")->rowCount(), 0);
    EXPECT_FALSE(d.get<QPushButton>("FORM_1_UPDATE")->isHidden());
    EXPECT_FALSE(d.get<QPushButton>("form_1_exit")->isHidden());
    EXPECT_EQ(d.get<QPushButton>("FORM_1_UPDATE")->text(), QStringLiteral("حفظ Enter"));
    d.click("FORM_1_UPDATE");
    // Saving with no rows leaves the out-of-school grade's FASEL_COUNT 2 and REST_1 0.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT FASEL_COUNT, REST_1 FROM YEARS")), (QList<QVariantList>{{2, 0}}));
}

TEST(Rest, CellsStepAndToggleAndAreStoredByGrade)
{
    TestDataFolder folder;
    Database& db = folder.main();
    // Grade a starts with 0 sections. Grade b starts with 2 sections and a first break after
    // period 3.
    const int a = seedGrade(db, FirstGrade, 0);
    const int b = seedGrade(db, SecondGrade, 2);
    run(db, QStringLiteral("UPDATE YEARS SET REST_1 = -1, CLASS_1 = 3 WHERE YEAR_NO = ?"), {b});
    ScriptedMessages messages;
    ScreenDriver d("REST");
    auto* grid = d.get<CountGrid>("REST_GRID");
    auto* mode = d.get<CountGridMode>("WORK_MODE");
    // Columns read name, sections, first break, the period it follows, second break, the period it
    // follows.
    EXPECT_EQ(cellsOf(grid), (QList<QStringList>{{FirstGrade, QStringLiteral("0"), QStringLiteral("لا"), QStringLiteral("0"),
                                                  QStringLiteral("لا"), QStringLiteral("0")},
                                                 {SecondGrade, QStringLiteral("2"), QStringLiteral("نعم"), QStringLiteral("3"),
                                                  QStringLiteral("لا"), QStringLiteral("0")}}));
    EXPECT_EQ(mode->text(), QStringLiteral("جمع"));
    mode->setChecked(false);
    EXPECT_EQ(mode->text(), QStringLiteral("طرح"));
    grid->actOn(0, RestForm::Sections);  // 0 stays 0
    grid->actOn(1, RestForm::Sections);  // 2 -> 1
    grid->actOn(1, RestForm::Rest1);     // "نعم" -> "لا"
    grid->actOn(1, RestForm::Rest1);     // "لا" -> "نعم "
    grid->actOn(1, RestForm::Name);      // names don't change
    mode->setChecked(true);
    // Twelve clicks are more than the seven periods the grade has each day.
    for (int i = 0; i < 12; ++i)
        grid->actOn(0, RestForm::Class2);  // never past the last period
    EXPECT_EQ(grid->cellText(1, RestForm::Rest1), QStringLiteral("نعم "));
    EXPECT_EQ(grid->cellText(0, RestForm::Sections), QStringLiteral("0"));
    EXPECT_EQ(grid->cellText(0, RestForm::Class2), QStringLiteral("7"));
    EXPECT_TRUE(static_cast<ScreenPattern*>(d.screen())->isChanged());

    d.click("form_1_exit");  // asks; OK saves
    EXPECT_EQ(messages.questions, QStringList{ScreenPattern::changedQuestion()});
    const auto stored = QStringLiteral("SELECT FASEL_COUNT, REST_1, CLASS_1, REST_2, CLASS_2 FROM YEARS WHERE YEAR_NO = ?");
    // Grade a stores CLASS_2 7 while REST_2 stays 0, since only the period was clicked. Grade b
    // stores 1 section and its break toggled back to yes.
    EXPECT_EQ(rowsOf(db, stored, {a}), (QList<QVariantList>{{0, 0, 0, 0, 7}}));
    EXPECT_EQ(rowsOf(db, stored, {b}), (QList<QVariantList>{{1, -1, 3, 0, 0}}));
}

// Another open screen takes a grade out and puts one in while REST has
// unsaved counts: each count still lands on its own grade.
TEST(Rest, SavesByGradeWhenAnotherScreenChangedTheGrades)
{
    TestDataFolder folder;
    Database& db = folder.main();
    const int a = seedGrade(db, QStringLiteral("أ"), 1);
    const int b = seedGrade(db, QStringLiteral("ب"), 1);
    // Grade c has 5 sections and starts out of the school.
    const int c = seedGrade(db, QStringLiteral("ج"), 5, 7, false);
    ScreenDriver rest("REST");
    auto* grid = rest.get<CountGrid>("REST_GRID");
    // Rows are found by YEAR_NO through rowOfKey.
    grid->actOn(grid->rowOfKey(b), RestForm::Sections);  // b: 1 -> 2
    grid->actOn(grid->rowOfKey(b), RestForm::Rest2);     // b: break 2

    ScreenDriver put("PUT_SCHOOL_YEAR");
    auto* available = put.get<KeyedList>("YEAR_LIST");
    auto* chosen = put.get<KeyedList>("SCHOOL_YEAR_LIST");
    chosen->selectRow(chosen->rowOfKey(a));
    // PUT_SCHOOL_YEAR takes a out and puts c in before REST saves.
    put.click("RETURN");
    available->selectRow(available->rowOfKey(c));
    put.click("SEND");

    rest.click("FORM_1_UPDATE");
    const auto stored = QStringLiteral("SELECT YEAR_NO, FASEL_COUNT, REST_2 FROM YEARS ORDER BY YEAR_NO");
    // b gets its 2 sections and second break. a and c keep their rows, and c keeps its 5 sections.
    EXPECT_EQ(rowsOf(db, stored), (QList<QVariantList>{{a, 1, 0}, {b, 2, -1}, {c, 5, 0}}));
}

}  // namespace
