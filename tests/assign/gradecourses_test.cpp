/*
 * Tests of the screens that give a grade its courses. CLASS_YEAR_INSERT adds courses to a grade
 * and removes them. CLASS_MAIN_SPE edits each course's period count, kind and paired periods in a
 * CountGrid and saves them with FORM_1_UPDATE. Each test seeds a fresh data folder with the
 * assignseed helpers and drives the screen by object names through ScreenDriver. It then checks
 * what the widgets show and what COURSE_IN_SCHOOL and TEACHER_COURSE hold. ScriptedMessages
 * records every message and question, and OK is the answer unless a test scripts other answers.
 */
#include <QHeaderView>
#include <QLabel>
#include <gtest/gtest.h>

#include "assign/ui/classmainspe.h"
#include "assignseed.h"
#include "common/coursenames.h"
#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "shell/ui/appearance.h"
#include "shell/ui/countgridmode.h"
#include "shell/ui/keyedlist.h"

namespace {


TEST(ClassYearInsert, AddsOnceAndRemovesWithoutTouchingAssignments)
{
    TestDataFolder folder;
    Database& db = folder.main();
    ScriptedMessages messages;
    const int a = seedGrade(db, FirstGrade);
    // Seeded out of the school, this grade must not appear in YEAR_LIST.
    seedGrade(db, SecondGrade, 1, 7, false);
    seedCourse(db, a, QStringLiteral("X"));
    // Y exists only in COURSE and belongs to no grade, so it is the one course the screen can
    // still add.
    run(db, QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES ('Y')"));
    seedAssignment(db, seedTeacher(db, QStringLiteral("T")), a, 1, QStringLiteral("X"));

    ScreenDriver d("CLASS_YEAR_INSERT");
    auto* grades = d.get<QComboBox>("YEAR_LIST");
    auto* courses = d.get<KeyedList>("COURSE_LIST");
    auto* gradeCourses = d.get<KeyedList>("SCHOOL_COURSE_LIST");
    EXPECT_EQ(grades->count(), 1);  // only the grades in the school
    d.click("SEND");                // no grade: nothing
    choose(grades, FirstGrade);
    EXPECT_EQ(gradeCourses->count(), 1);
    courses->selectRow(0);  // "X"
    // Sending X, which the grade already has, gives a message and adds no second row.
    d.click("SEND");
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("هذه المادة مسندة من قبل")});
    courses->selectRow(1);  // "Y"
    // A double click adds a course just as SEND does. The new row starts with NASAT_COUSRE 0 and
    // -1 in its slot columns, checked at both ends with C_1 and C_60.
    emit courses->itemDoubleClicked(courses->currentItem());
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT COURSE_NAME, NASAT_COUSRE, C_1, C_60 FROM COURSE_IN_SCHOOL ORDER BY ID")),
              (QList<QVariantList>{{QStringLiteral("X"), 0, -1, -1}, {QStringLiteral("Y"), 0, -1, -1}}));

    gradeCourses->selectRow(0);
    // Double-clicking the grade's course removes it without a question, and the TEACHER_COURSE row
    // made for X stays.
    emit gradeCourses->itemDoubleClicked(gradeCourses->currentItem());
    EXPECT_EQ(messages.questions, QStringList{});
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT group_concat(COURSE_NAME) FROM COURSE_IN_SCHOOL")), QVariant(QStringLiteral("Y")));
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM TEACHER_COURSE")).toInt(), 1);
}

// Five days of six periods; courses of 5, 5, 4, 4, 4, 4, 2, 2 periods.
TEST(ClassMainSpe, ShowsTheSectionsPeriodsBesideTheCoursesTotal)
{
    TestDataFolder folder;
    Database& db = folder.main();
    // Six periods on each of five days make FASEL_ALL 30, and the counts below add up to
    // 5+5+4+4+4+4+2+2 = 30 in COURSE_ALL_1.
    const int a = seedGrade(db, FirstGrade, 1, 6);
    int i = 0;
    for (int count : {5, 5, 4, 4, 4, 4, 2, 2})
        seedCourse(db, a, QStringLiteral("C%1").arg(++i), count);
    // A grade with no courses, which the test switches to later.
    seedGrade(db, SecondGrade, 1, 6);
    ScriptedMessages messages;
    ScreenDriver d("CLASS_MAIN_SPE");
    auto* grid = d.get<CountGrid>("REST_GRID");
    choose(d.get<QComboBox>("YEAR_LIST"), FirstGrade);
    EXPECT_EQ(d.get<QLabel>("FASEL_ALL")->text(), QStringLiteral("30"));
    EXPECT_EQ(d.get<QLabel>("COURSE_ALL_1")->text(), QStringLiteral("30"));
    EXPECT_EQ(grid->rowCount(), 8);
    EXPECT_EQ(grid->cellText(0, ClassMainSpe::Kind), QStringLiteral("مادة أساسية"));
    EXPECT_EQ(grid->cellText(0, ClassMainSpe::Pairs), QStringLiteral("غير متتالية"));

    auto* mode = d.get<CountGridMode>("MORE_LESS");
    EXPECT_EQ(mode->text(), QStringLiteral(" جمع"));
    // In adding mode one click on Count takes the first course from 5 to 6.
    grid->actOn(0, ClassMainSpe::Count);
    mode->setChecked(false);
    EXPECT_EQ(mode->text(), QStringLiteral(" طرح"));
    grid->actOn(1, ClassMainSpe::Count);
    grid->actOn(1, ClassMainSpe::Count);
    // Two subtracting clicks took the second course from 5 to 3, so the total is 30 + 1 - 2 = 29.
    EXPECT_EQ(d.get<QLabel>("COURSE_ALL_1")->text(), QStringLiteral("29"));
    // A click on Pairs makes the third course paired.
    grid->actOn(2, ClassMainSpe::Pairs);
    // The fourth course's Count cell is made current so the Space key has a cell to act on, and
    // its 4 must survive.
    grid->setCurrentCell(3, ClassMainSpe::Count);
    d.key("REST_GRID", Qt::Key_Space);  // counts change by a click only
    EXPECT_EQ(grid->cellText(3, ClassMainSpe::Count), QStringLiteral("4"));
    mode->setChecked(true);
    // In adding mode one click on PairedPeriods takes the paired course from 0 to 2, a step of
    // two.
    grid->actOn(2, ClassMainSpe::PairedPeriods);
    EXPECT_EQ(grid->cellText(2, ClassMainSpe::Pairs), QStringLiteral("متتالية"));
    EXPECT_EQ(grid->cellText(2, ClassMainSpe::PairedPeriods), QStringLiteral("2"));

    choose(d.get<QComboBox>("YEAR_LIST"), SecondGrade);  // asks; OK saves the grade shown so far
    EXPECT_EQ(messages.questions, QStringList{ScreenPattern::changedQuestion()});
    EXPECT_EQ(d.get<QLabel>("COURSE_ALL_1")->text(), QStringLiteral("0"));
    EXPECT_EQ(grid->rowCount(), 0);
    // The first three rows hold what was shown before the switch: counts 6 and 3, and the third
    // course with COURSE_TOGATHER -1 and TOGATHER_NUMBER 2.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT COURSE_COUNT, COURSE_TOGATHER, TOGATHER_NUMBER FROM COURSE_IN_SCHOOL"
                                        " WHERE ID <= 3 ORDER BY ID")),
              (QList<QVariantList>{{6, 0, 0}, {3, 0, 0}, {4, -1, 2}}));
}

// In the program's font, a grade's dozen courses stand without scrolling and
// every word of every caption fits its column.
TEST(ClassMainSpe, ShowsAGradesCoursesAndCaptionsWhole)
{
    TestDataFolder folder;
    Database& db = folder.main();
    const int a = seedGrade(db, FirstGrade);
    // GradeRows courses, the number the grid must show without scrolling.
    for (int i = 1; i <= ClassMainSpe::GradeRows; ++i)
        seedCourse(db, a, QStringLiteral("C%1").arg(i), 2);
    ScreenDriver d("CLASS_MAIN_SPE");
    QFont font = d.screen()->font();
    // When Appearance names an Arabic font family it replaces the default, so the test measures in
    // the program's font at 10 points.
    if (const QString family = Appearance::arabicFontFamily(); !family.isEmpty())
        font.setFamilies({family});
    font.setPointSizeF(10);
    d.screen()->setFont(font);
    auto* grid = d.get<CountGrid>("REST_GRID");
    choose(d.get<QComboBox>("YEAR_LIST"), FirstGrade);
    // The screen is shown so that the grid lays out its rows and viewport before they are
    // measured.
    d.screen()->show();
    ASSERT_EQ(grid->rowCount(), ClassMainSpe::GradeRows);
    // The last row's rectangle must end inside the viewport's height.
    EXPECT_LE(grid->visualItemRect(grid->item(grid->rowCount() - 1, 0)).bottom(), grid->viewport()->height());
    const QFontMetrics metrics = grid->horizontalHeader()->fontMetrics();
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QString caption = grid->horizontalHeaderItem(c)->text();
        // A caption may break at spaces, so each word is measured on its own against the column's
        // width.
        for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_LE(metrics.horizontalAdvance(word), grid->columnWidth(c)) << caption.toStdString();
    }
}

// A stored odd number of paired periods steps by 2 and never below 0.
TEST(ClassMainSpe, AnOddPairedNumberStepsDownToZero)
{
    TestDataFolder folder;
    Database& db = folder.main();
    const int a = seedGrade(db, FirstGrade);
    const int id = seedCourse(db, a, QStringLiteral("X"), 4);
    // TOGATHER_NUMBER is set straight to 1, an odd value that the screen's steps of two never
    // make.
    run(db, QStringLiteral("UPDATE COURSE_IN_SCHOOL SET COURSE_TOGATHER = -1, TOGATHER_NUMBER = 1 WHERE ID = ?"), {id});
    ScreenDriver d("CLASS_MAIN_SPE");
    auto* grid = d.get<CountGrid>("REST_GRID");
    choose(d.get<QComboBox>("YEAR_LIST"), FirstGrade);
    d.get<CountGridMode>("MORE_LESS")->setChecked(false);
    // One subtracting click would take 1 down to -1; the cell is held at 0.
    grid->actOn(0, ClassMainSpe::PairedPeriods);
    EXPECT_EQ(grid->cellText(0, ClassMainSpe::PairedPeriods), QStringLiteral("0"));
    d.click("FORM_1_UPDATE");
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT TOGATHER_NUMBER FROM COURSE_IN_SCHOOL")).toInt(), 0);
}

TEST(ClassMainSpe, AKindChangeDropsThatGradesAssignmentsOfTheCourseOnly)
{
    TestDataFolder folder;
    Database& db = folder.main();
    // The double quotes in this name check that the course is matched by its exact text.
    const QString quoted = QStringLiteral("علوم \"1\"");
    // Both grades have two sections. Each section gets an assignment of the quoted course, and
    // grade a's sections also get Z: six rows in all.
    const int a = seedGrade(db, FirstGrade, 2);
    const int b = seedGrade(db, SecondGrade, 2);
    seedCourse(db, a, quoted, 4);
    seedCourse(db, a, QStringLiteral("Z"), 4);
    seedCourse(db, b, quoted, 4);
    const int t = seedTeacher(db, QStringLiteral("T"));
    for (int s : {1, 2}) {
        seedAssignment(db, t, a, s, quoted);
        seedAssignment(db, t, a, s, QStringLiteral("Z"));
        seedAssignment(db, t, b, s, quoted);
    }
    ScriptedMessages messages;
    ScreenDriver d("CLASS_MAIN_SPE");
    auto* grid = d.get<CountGrid>("REST_GRID");
    choose(d.get<QComboBox>("YEAR_LIST"), FirstGrade);
    ASSERT_EQ(grid->cellText(0, ClassMainSpe::Name), quoted);
    d.key("REST_GRID", Qt::Key_Space);  // no current cell: nothing
    grid->setCurrentCell(0, ClassMainSpe::Kind);
    // Space on the current Kind cell turns the first course into an activity.
    d.key("REST_GRID", Qt::Key_Space);
    EXPECT_EQ(grid->cellText(0, ClassMainSpe::Kind), QStringLiteral("مادة نشاط"));
    d.click("FORM_1_UPDATE");
    const auto left = QStringLiteral("SELECT YEAR, FASEL, COURSE FROM TEACHER_COURSE ORDER BY ID");
    // Only grade a's two rows of the quoted course are gone. Z in grade a and the quoted course in
    // grade b keep their rows, in ID order.
    const QList<QVariantList> expected{{a, 1, QStringLiteral("Z")}, {b, 1, quoted}, {a, 2, QStringLiteral("Z")}, {b, 2, quoted}};
    EXPECT_EQ(rowsOf(db, left), expected);
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT NASAT_COUSRE FROM COURSE_IN_SCHOOL WHERE YEAR_NO = ? AND COURSE_NAME = ?"),
                      {a, quoted}).toInt(), -1);

    // Saving again without a change removes nothing; an activity row made since stays.
    seedAssignment(db, t, a, 0, quoted, true);
    // A count change marks the screen changed again without touching the kind.
    grid->actOn(0, ClassMainSpe::Count);
    d.click("FORM_1_UPDATE");
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM TEACHER_COURSE")).toInt(), 5);
}

// The edits dropped by Cancel leave nothing to save: leaving asks no question.
TEST(ClassMainSpe, CancelOnAGradeSwitchDropsTheEditsAndLeavesWithoutAQuestion)
{
    TestDataFolder folder;
    Database& db = folder.main();
    const int a = seedGrade(db, FirstGrade);
    seedCourse(db, a, QStringLiteral("X"), 4);
    const int b = seedGrade(db, SecondGrade);
    seedCourse(db, b, QStringLiteral("X"), 3);
    ScriptedMessages messages;
    // The first question, asked on the grade switch, gets Cancel; a later one would get OK.
    messages.answer({Messages::Cancel, Messages::Ok});
    ScreenDriver d("CLASS_MAIN_SPE");
    auto* grid = d.get<CountGrid>("REST_GRID");
    choose(d.get<QComboBox>("YEAR_LIST"), FirstGrade);
    // Grade a's count goes from 4 to 5 and is not saved.
    grid->actOn(0, ClassMainSpe::Count);
    choose(d.get<QComboBox>("YEAR_LIST"), SecondGrade);
    // Even after Cancel the switch goes ahead and shows the second grade's 3.
    EXPECT_EQ(grid->cellText(0, ClassMainSpe::Count), QStringLiteral("3"));
    EXPECT_EQ(messages.questions, QStringList{ScreenPattern::changedQuestion()});
    d.click("form_1_exit");
    EXPECT_EQ(messages.questions.size(), 1);
    // Both counts are as seeded, so the edit to 5 was never written.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT COURSE_COUNT FROM COURSE_IN_SCHOOL ORDER BY ID")),
              (QList<QVariantList>{{4}, {3}}));
}

// While CLASS_MAIN_SPE holds unsaved edits, another screen gives the grade a
// course that sorts first and takes one away: each edit still lands on its
// own course, and no other course loses its assignments.
TEST(ClassMainSpe, SavesByCourseRowWhenAnotherScreenChangedTheCourses)
{
    TestDataFolder folder;
    Database& db = folder.main();
    // B, C and D have counts 2, 3 and 4, and each is assigned in section 1; A exists only in
    // COURSE.
    const int a = seedGrade(db, FirstGrade, 1);
    seedCourse(db, a, QStringLiteral("B"), 2);
    seedCourse(db, a, QStringLiteral("C"), 3);
    seedCourse(db, a, QStringLiteral("D"), 4);
    run(db, QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES ('A')"));
    const int t = seedTeacher(db, QStringLiteral("T"));
    for (const char* c : {"B", "C", "D"})
        seedAssignment(db, t, a, 1, QString::fromLatin1(c));
    ScriptedMessages messages;
    ScreenDriver spe("CLASS_MAIN_SPE");
    auto* grid = spe.get<CountGrid>("REST_GRID");
    choose(spe.get<QComboBox>("YEAR_LIST"), FirstGrade);
    grid->actOn(1, ClassMainSpe::Count);  // C: 3 -> 4
    grid->actOn(2, ClassMainSpe::Kind);   // D: an activity

    // A second screen, opened while CLASS_MAIN_SPE holds its edits, adds A to the grade and
    // removes B.
    ScreenDriver insert("CLASS_YEAR_INSERT");
    choose(insert.get<QComboBox>("YEAR_LIST"), FirstGrade);
    auto* courses = insert.get<KeyedList>("COURSE_LIST");
    // Rows are chosen by COURSE_NO through rowOfKey, not by their position in the list.
    courses->selectRow(courses->rowOfKey(valueOf(db, QStringLiteral("SELECT COURSE_NO FROM COURSE WHERE COURSE_NAME = 'A'")).toInt()));
    insert.click("SEND");
    auto* gradeCourses = insert.get<KeyedList>("SCHOOL_COURSE_LIST");
    gradeCourses->selectRow(gradeCourses->rowOfKey(valueOf(db, QStringLiteral("SELECT COURSE_NO FROM COURSE WHERE COURSE_NAME = 'B'")).toInt()));
    ASSERT_EQ(gradeCourses->selectedText(), QStringLiteral("B"));
    insert.click("RETURN");

    spe.click("FORM_1_UPDATE");
    // A keeps its new row with count 0, C has 4, and D is an activity that keeps its count of 4; B
    // is not written back.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT COURSE_NAME, COURSE_COUNT, NASAT_COUSRE FROM COURSE_IN_SCHOOL ORDER BY COURSE_NAME")),
              (QList<QVariantList>{{QStringLiteral("A"), 0, 0}, {QStringLiteral("C"), 4, 0}, {QStringLiteral("D"), 4, -1}}));
    // B's assignment stays, since removing a course leaves assignments alone; D's is dropped by
    // the kind change; C's stays.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT COURSE FROM TEACHER_COURSE ORDER BY ID")),
              (QList<QVariantList>{{QStringLiteral("B")}, {QStringLiteral("C")}}));
}

}  // namespace
