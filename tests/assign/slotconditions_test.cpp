/*
 * Tests the two slot-condition screens, the course one (CLASS_PUT_CHOICE) and the teacher one
 * (TEACHER_CHOICE), through their REST_GRID of days by periods. Each slot is stored in a column
 * C_n or TE_n. The expectations here follow n as day index times ten plus period, so day 1, period
 * 1 is TE_11. A stored -1 shows as Yes and a 0 as No. actOn flips one cell and returns false on a
 * cell it refuses, and FORM_1_UPDATE writes. Switching course or teacher with marks pending asks
 * one question: OK saves the marks, Cancel drops them.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "assignseed.h"
#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "core/days.h"
#include "shell/ui/appearance.h"
#include "core/slot.h"
#include "shell/ui/keyedlist.h"
#include "store/programvalues.h"

namespace {

// Texts of an open and a barred cell: a slot stored as -1 shows Yes, one stored as 0 shows No.
const QString Yes = QStringLiteral("نعم");
const QString No = QStringLiteral("لا");

// Reads the slot column C_slot of the COURSE_IN_SCHOOL row with this ID.
QVariant courseSlot(Database& db, int id, int slot)
{
    return valueOf(db, QStringLiteral("SELECT C_%1 FROM COURSE_IN_SCHOOL WHERE ID = ?").arg(slot), {id});
}

TEST(ClassPutChoice, PeriodsAGradeLacksAreLockedAndKeepTheirStoredValues)
{
    TestDataFolder folder;
    Database& db = folder.main();
    ScriptedMessages messages;
    const int a = seedGrade(db, QStringLiteral("أ"), 1, 7);
    // Grade A has one section and seven periods a day, but its fifth day is cut to five periods.
    run(db, QStringLiteral("UPDATE YEARS SET DAY_5 = 5 WHERE YEAR_NO = ?"), {a});
    const int x = seedCourse(db, a, QStringLiteral("X"), 4);
    // X is barred in advance at day 0 period 2 and at day 4 period 6, the latter past that day's
    // five periods.
    run(db, QStringLiteral("UPDATE COURSE_IN_SCHOOL SET C_2 = 0, C_46 = 0 WHERE ID = ?"), {x});
    // Grade ب has zero periods a day, so choosing it raises one message and hides the grid.
    const int empty = seedGrade(db, QStringLiteral("ب"), 1, 0);
    seedCourse(db, empty, QStringLiteral("X"), 4);

    ScreenDriver d("CLASS_PUT_CHOICE");
    auto* grid = d.get<CountGrid>("REST_GRID");
    // Even before a grade is chosen, the grid holds five day rows, day 1 first.
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->cellText(0, 0), dayNameOfNumber(1));
    choose(d.get<QComboBox>("YEAR_LIST"), QStringLiteral("ب"));
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("لا توجد أي حصص مدخلة لهذه السنة")});
    EXPECT_TRUE(grid->isHidden());
    choose(d.get<QComboBox>("YEAR_LIST"), QStringLiteral("أ"));
    EXPECT_EQ(grid->horizontalHeaderItem(7)->text(), QStringLiteral("حصة 7"));
    d.get<KeyedList>("SCHOOL_COURSE_LIST")->selectRow(0);
    // Row 4 is the fifth day: periods 1 to 5 are open, and periods 6 and 7 show ** because the day
    // has only five.
    EXPECT_EQ(cellsOf(grid)[4], (QStringList{dayNameOfNumber(5), Yes, Yes, Yes, Yes, Yes, QStringLiteral("**"), QStringLiteral("**")}));
    EXPECT_EQ(grid->cellText(0, 2), No);
    // Locked cells and the day-name column both refuse actOn.
    EXPECT_FALSE(grid->actOn(4, 6));
    EXPECT_FALSE(grid->actOn(4, 0));
    EXPECT_TRUE(grid->actOn(0, 2));  // "لا" -> "نعم"
    EXPECT_TRUE(grid->actOn(4, 1));  // "نعم" -> "لا"
    d.click("FORM_1_UPDATE");
    EXPECT_EQ(courseSlot(db, x, slotOf(0, 2)).toInt(), -1);
    EXPECT_EQ(courseSlot(db, x, slotOf(4, 1)).toInt(), 0);
    EXPECT_EQ(courseSlot(db, x, slotOf(4, 6)).toInt(), 0);  // beyond the day's periods: as stored
    // The sixth day is no row of this grid, so its slot keeps -1.
    EXPECT_EQ(courseSlot(db, x, slotOf(5, 1)).toInt(), -1);
}

// Marks made on one course, then another course is chosen: OK writes them
// into the course they were made on, Cancel drops them.
TEST(ClassPutChoice, ChoosingAnotherCourseSavesOrDropsTheMarksOfTheOneShown)
{
    // Each answer runs on a fresh data folder, so the OK pass leaves nothing behind for the Cancel
    // pass.
    for (const int answer : {Messages::Ok, Messages::Cancel}) {
        TestDataFolder folder;
        Database& db = folder.main();
        const int a = seedGrade(db, QStringLiteral("أ"), 1, 5);
        const int x = seedCourse(db, a, QStringLiteral("X"), 4);
        const int y = seedCourse(db, a, QStringLiteral("Y"), 4);
        ScriptedMessages messages;
        messages.answer({answer});
        ScreenDriver d("CLASS_PUT_CHOICE");
        auto* grid = d.get<CountGrid>("REST_GRID");
        auto* courses = d.get<KeyedList>("SCHOOL_COURSE_LIST");
        choose(d.get<QComboBox>("YEAR_LIST"), QStringLiteral("أ"));
        courses->selectRow(0);
        grid->actOn(0, 1);
        courses->selectRow(1);
        EXPECT_EQ(messages.questions.size(), 1);
        EXPECT_EQ(grid->cellText(0, 1), Yes);  // Y as stored
        // OK saves X's flip of slot 1 to 0 before Y loads, while Cancel leaves it at -1; Y is
        // untouched either way.
        EXPECT_EQ(courseSlot(db, x, 1).toInt(), answer == Messages::Ok ? 0 : -1);
        EXPECT_EQ(courseSlot(db, y, 1).toInt(), -1);
    }
}

// Marks made, then another grade chosen and Cancel answered: no course is
// shown, nothing is pending, and the next course chosen is not wiped.
TEST(ClassPutChoice, AGradeSwitchLeavesNoMarksToWrite)
{
    TestDataFolder folder;
    Database& db = folder.main();
    const int a = seedGrade(db, QStringLiteral("أ"), 1, 5);
    seedCourse(db, a, QStringLiteral("X"), 4);
    const int b = seedGrade(db, QStringLiteral("ب"), 1, 5);
    seedCourse(db, b, QStringLiteral("X"), 4);
    const int y = seedCourse(db, b, QStringLiteral("Y"), 4);
    ScriptedMessages messages;
    // The one answer queued goes to the question raised by the grade switch.
    messages.answer({Messages::Cancel});
    ScreenDriver d("CLASS_PUT_CHOICE");
    auto* grid = d.get<CountGrid>("REST_GRID");
    auto* courses = d.get<KeyedList>("SCHOOL_COURSE_LIST");
    choose(d.get<QComboBox>("YEAR_LIST"), QStringLiteral("أ"));
    courses->selectRow(0);
    grid->actOn(0, 1);
    choose(d.get<QComboBox>("YEAR_LIST"), QStringLiteral("ب"));
    // Changing the grade dropped the pending marks and cleared the course shown.
    EXPECT_FALSE(grid->actOn(0, 1));  // no course shown: the cells are empty
    courses->selectRow(1);
    // Choosing Y finds nothing pending, so no second question is asked. If the dropped mark were
    // still held, this save would write day 0 period 1 into some course; the query below checks
    // that no row holds it.
    d.click("FORM_1_UPDATE");
    EXPECT_EQ(messages.questions.size(), 1);
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM COURSE_IN_SCHOOL WHERE C_1 = 0 OR C_25 = 0")).toInt(), 0);
    EXPECT_EQ(grid->cellText(0, 1), Yes);
    (void)y;
}

TEST(TeacherChoice, WritesOnlyTheShownSlotsOfTheTeacherShown)
{
    TestDataFolder folder;
    Database& db = folder.main();
    // Five days by seven periods, plus the day-name column 0, give eight columns.
    programValues().schoolMaxDay = 5;
    programValues().schoolMaxClass = 7;
    const int t1 = seedTeacher(db, QStringLiteral("أ"));
    const int t2 = seedTeacher(db, QStringLiteral("ب"));
    run(db, QStringLiteral("UPDATE TEACHERS SET TE_51 = 0, TE_8 = 0, TE_2 = 0"));
    ScriptedMessages messages;
    // OK answers the switch from t1 to t2, and Cancel answers the switch back.
    messages.answer({Messages::Ok, Messages::Cancel});
    ScreenDriver d("TEACHER_CHOICE");
    auto* grid = d.get<CountGrid>("REST_GRID");
    auto* teachers = d.get<QComboBox>("TEACHER_LIST");
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->columnCount(), 8);
    EXPECT_FALSE(grid->actOn(0, 1));  // no teacher yet
    // A click refused before any teacher is chosen leaves the screen unchanged.
    EXPECT_FALSE(static_cast<ScreenPattern*>(d.screen())->isChanged());
    teachers->setCurrentIndex(teachers->findData(t1));
    EXPECT_EQ(grid->cellText(0, 2), No);
    grid->actOn(0, 2);                 // "لا" -> "نعم"
    grid->actOn(1, 1);                 // "نعم" -> "لا"
    teachers->setCurrentIndex(teachers->findData(t2));  // OK: saves t1, not t2
    grid->actOn(0, 1);
    teachers->setCurrentIndex(teachers->findData(t1));  // Cancel: t2's mark dropped
    EXPECT_EQ(grid->cellText(0, 2), Yes);

    const auto marks = QStringLiteral("SELECT TE_1, TE_2, TE_8, TE_11, TE_51 FROM TEACHERS WHERE TEACHER_NO = ?");
    // For t1, TE_2 flipped to -1 and TE_11 (day 1, period 1) flipped to 0. TE_8 and TE_51 lie
    // outside the grid and stay 0. t2 keeps its stored values because its flip of TE_1 was
    // dropped.
    EXPECT_EQ(rowsOf(db, marks, {t1}), (QList<QVariantList>{{-1, -1, 0, 0, 0}}));
    EXPECT_EQ(rowsOf(db, marks, {t2}), (QList<QVariantList>{{-1, 0, 0, -1, 0}}));

    // The sixth day and periods 8 .. 10 are no cells of the grid: saved as stored.
    teachers->setCurrentIndex(teachers->findData(t2));
    // Collects every slot code up to Slot::CodeMax that falls on the sixth day or after period 7.
    // These are zeroed for every teacher after t2 was loaded, then all 35 grid cells of t2 are
    // flipped.
    QStringList outside;
    for (int slot = 1; slot <= Slot::CodeMax; ++slot) {
        if (dayOfSlot(slot) >= 5 || periodOfSlot(slot) > 7)
            outside << QStringLiteral("TE_%1").arg(slot);
    }
    run(db, QStringLiteral("UPDATE TEACHERS SET %1 = 0").arg(outside.join(QStringLiteral(" = 0, "))));
    for (int d = 0; d < 5; ++d) {
        for (int p = 1; p <= 7; ++p)
            grid->actOn(d, p);
    }
    d.click("FORM_1_UPDATE");
    const auto sum = QStringLiteral("SELECT %1 FROM TEACHERS WHERE TEACHER_NO = ?").arg(outside.join(QStringLiteral(" + ")));
    // The outside columns keep the 0 written after loading, so the save writes only the grid's own
    // cells.
    EXPECT_EQ(valueOf(db, sum, {t2}).toInt(), 0);
    // TE_1 goes from -1 to 0, TE_2 from 0 to -1, and TE_47 (day 4, period 7) from -1 to 0, so the
    // sum is -1.
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT TE_1 + TE_2 + TE_47 FROM TEACHERS WHERE TEACHER_NO = ?"), {t2}).toInt(), -1);
}

// A six-day week stands whole in both slot grids, in the program's font.
TEST(SlotGrids, ShowEveryDayWithoutScrolling)
{
    TestDataFolder folder;
    // Program values and the application font are global, so both are saved here and restored at
    // the end.
    const ProgramValues before = programValues();
    programValues().schoolMaxDay = 6;
    programValues().schoolMaxClass = 7;
    ScriptedMessages messages;
    const QFont font = QApplication::font();
    QFont arabic = font;
    // The Arabic family is applied only when Appearance offers one; otherwise the current family
    // stays, set to 10 points.
    if (const QString family = Appearance::arabicFontFamily(); !family.isEmpty())
        arabic.setFamilies({family});
    arabic.setPointSizeF(10);
    QApplication::setFont(arabic);
    for (const char* screen : {"CLASS_PUT_CHOICE", "TEACHER_CHOICE"}) {
        ScreenDriver d(screen);
        d.screen()->show();
        auto* grid = d.get<CountGrid>("REST_GRID");
        ASSERT_EQ(grid->rowCount(), 6) << screen;
        // The sixth day's row must end inside the viewport, so reaching it needs no scrolling.
        EXPECT_LE(grid->visualItemRect(grid->item(5, 0)).bottom(), grid->viewport()->height()) << screen;
    }
    QApplication::setFont(font);
    programValues() = before;
}

}  // namespace
