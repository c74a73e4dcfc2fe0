/*
 * Tests the basic-course assignment screen (COURSE_TEACHER_INSERT) and the activity assignment
 * screen (NASAT_TEACHER_INSERT) against the TEACHER_COURSE table. In the first screen, REST_GRID
 * lists each section of each grade with the basic courses that still lack a teacher.
 * Double-clicking a course cell while a teacher is chosen stores the assignment, adds it to the
 * teacher's COURSE_GRID lines and empties the cell; double-clicking a line takes it back. Labels
 * show the basic periods, the periods including activities, and the state against the teacher's
 * load. The second screen stores one section-0 row per teacher, grade and activity.
 */
#include <QApplication>
#include <QAbstractItemView>
#include <QLabel>
#include <gtest/gtest.h>

#include "assignseed.h"
#include "common/datafolder.h"
#include "check/entereddatacheck.h"
#include "common/scriptedmessages.h"
#include "shell/ui/appearance.h"
#include "shell/ui/keyedlist.h"

namespace {

const QString A = QStringLiteral("أ");
const QString B = QStringLiteral("ب");
const QString X = QStringLiteral("X");
const QString Y = QStringLiteral("Y");

// Grade A with three sections and basic courses X and Y.
struct SmallSchool {
    // Seeds grade A with three sections, basic course X of 4 periods and Y of 3, and two teachers.
    // t keeps the key of the first teacher, the one later chosen by name.
    explicit SmallSchool(Database& db)
    {
        a = seedGrade(db, A, 3);
        seedCourse(db, a, X, 4);
        seedCourse(db, a, Y, 3);
        t = seedTeacher(db, QStringLiteral("سعيد"));
        seedTeacher(db, QStringLiteral("أحمد"));
    }
    // Key of grade A as returned by seedGrade.
    int a = 0;
    // Key of the first seeded teacher.
    int t = 0;
};

// Builds one expected REST_GRID row: grade name, section number, then the course cells in column
// order, with an empty QString for a course already taken.
QStringList row(const char* grade, const char* section, std::initializer_list<QString> courses)
{
    QStringList r{QString::fromUtf8(grade), QString::fromLatin1(section)};
    r << courses;
    return r;
}

TEST(CourseTeacherInsert, TheGridHoldsTheWorkWithoutATeacherAcrossReopening)
{
    TestDataFolder folder;
    Database& db = folder.main();
    SmallSchool s(db);
    ScriptedMessages messages;
    {
        ScreenDriver d("COURSE_TEACHER_INSERT");
        EXPECT_TRUE(d.get<QLabel>("WAIT_LABEL")->isHidden());
        auto* grid = d.get<CountGrid>("REST_GRID");
        EXPECT_EQ(cellsOf(grid), (QList<QStringList>{row("أ", "1", {X, Y}), row("أ", "2", {X, Y}), row("أ", "3", {X, Y})}));
        // Column 2 is the first course column; its caption has two spaces before the number.
        EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("المادة  1"));
        auto* teachers = d.get<QComboBox>("TEACHER_LIST");
        EXPECT_EQ(teachers->itemText(0), QStringLiteral("أحمد"));  // name order
        emit grid->cellDoubleClicked(1, 2);                         // no teacher yet: nothing
        choose(teachers, QStringLiteral("سعيد"));
        // Choosing a seeded teacher shows a load of 24 and a line list holding one empty row.
        EXPECT_EQ(d.get<QLabel>("TEACHER_ALL")->text(), QStringLiteral("24"));
        auto* lines = d.get<CountGrid>("COURSE_GRID");
        EXPECT_EQ(cellsOf(lines), (QList<QStringList>{QStringList(5, QString())}));
        emit grid->cellDoubleClicked(1, 0);  // the grade and section columns do nothing
        emit grid->cellDoubleClicked(1, 1);
        emit grid->cellDoubleClicked(1, 3);  // A/2 "Y"
        emit grid->cellDoubleClicked(1, 3);  // now empty: nothing
        // The new line holds a leading 1, the grade name cut to at most four characters, section
        // 2, Y and its 3 periods; an empty row stays last.
        EXPECT_EQ(cellsOf(lines), (QList<QStringList>{{QStringLiteral("1"), A.left(4), QStringLiteral("2"), Y, QStringLiteral("3")},
                                                      QStringList(5, QString())}));
        // COURSE_ALL sums the periods of the lines: here only Y's 3.
        EXPECT_EQ(d.get<QLabel>("COURSE_ALL")->text(), QStringLiteral("3"));
    }
    // The screen was closed with its scope, and the assignment was already stored with
    // COURSE_NASAT 0 for a basic course.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT TEACHER_NO, YEAR, FASEL, COURSE, COURSE_COUNT, COURSE_NASAT FROM TEACHER_COURSE")),
              (QList<QVariantList>{{s.t, s.a, 2, Y, 3, 0}}));
    // Reopening rebuilds the grid from the table, so A/2's Y cell stays empty.
    ScreenDriver again("COURSE_TEACHER_INSERT");
    EXPECT_EQ(cellsOf(again.get<CountGrid>("REST_GRID")),
              (QList<QStringList>{row("أ", "1", {X, Y}), row("أ", "2", {X, QString()}), row("أ", "3", {X, Y})}));
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Every text of both grids is read whole in the program's font, long course
// names and the short columns' captions included.
TEST(CourseTeacherInsert, BothGridsShowTheirTextsWhole)
{
    TestDataFolder folder;
    Database& db = folder.main();
    // A grade with two sections and two six-period courses, one of them with a two-word name.
    const int a = seedGrade(db, QStringLiteral("الأول"), 2);
    const QString arabic = QStringLiteral("لغة عربية");
    seedCourse(db, a, arabic, 6);
    seedCourse(db, a, QStringLiteral("رياضيات"), 6);
    seedTeacher(db, QStringLiteral("سعيد"));
    ScriptedMessages messages;
    const QFont before = QApplication::font();
    QFont font = before;
    if (const QString family = Appearance::arabicFontFamily(); !family.isEmpty())
        font.setFamilies({family});
    font.setPointSizeF(10);
    QApplication::setFont(font);
    {
        ScreenDriver d("COURSE_TEACHER_INSERT");
        auto* grid = d.get<CountGrid>("REST_GRID");
        choose(d.get<QComboBox>("TEACHER_LIST"), QStringLiteral("سعيد"));
        // Only row 0 is searched, so the long-named course of section 1 is assigned and shows in
        // COURSE_GRID too.
        for (int c = 2; c < grid->columnCount(); ++c) {
            if (grid->cellText(0, c) == arabic)
                emit grid->cellDoubleClicked(0, c);
        }
        auto* lines = d.get<CountGrid>("COURSE_GRID");
        ASSERT_EQ(lines->cellText(0, 3), arabic);
        // Every caption and cell text must fit its column with 6 pixels to spare, measured in the
        // font set above.
        for (const CountGrid* g : {grid, lines}) {
            const QFontMetrics metrics(font);
            for (int c = 0; c < g->columnCount(); ++c) {
                QStringList texts{g->horizontalHeaderItem(c)->text()};
                for (int r = 0; r < g->rowCount(); ++r)
                    texts << g->cellText(r, c);
                for (const QString& text : texts)
                    EXPECT_LE(metrics.horizontalAdvance(text) + 6, g->columnWidth(c))
                        << g->objectName().toStdString() << " " << text.toStdString();
            }
        }
    }
    // Restores the application font for the tests that follow.
    QApplication::setFont(before);
}

// Beside the load stand the periods assigned with the activities and how far
// they are from the load, red once they exceed it; each assignment and each
// taking back moves them.
TEST(CourseTeacherInsert, TheAssignedPeriodsStandBesideTheLoadAndAnOverloadIsMarked)
{
    TestDataFolder folder;
    Database& db = folder.main();
    ScriptedMessages messages;
    SmallSchool s(db);
    seedCourse(db, s.a, QStringLiteral("رسم"), 2, true);
    // The teacher already holds a 2-period activity in section 0, and his load is set to 10.
    seedAssignment(db, s.t, s.a, 0, QStringLiteral("رسم"), true);
    run(db, QStringLiteral("UPDATE TEACHERS SET TEACHER_ALL_COURSE = 10 WHERE TEACHER_NO = ?"), {s.t});
    ScreenDriver d("COURSE_TEACHER_INSERT");
    auto* grid = d.get<CountGrid>("REST_GRID");
    auto* state = d.get<QLabel>("LOAD_STATE");
    const QColor normal = state->palette().color(QPalette::WindowText);
    // Before a teacher is chosen, the assigned total is blank.
    EXPECT_EQ(d.get<QLabel>("ASSIGNED_ALL")->text(), QString());
    choose(d.get<QComboBox>("TEACHER_LIST"), QStringLiteral("سعيد"));

    // Each step acts, then checks COURSE_ALL (basic periods only), ASSIGNED_ALL (with the
    // activity), the load state and whether both labels turned red. Row -2 does nothing, to check
    // the state right after choosing. Trace: 0 plus the activity's 2 leaves 8. X of A/1 gives 4
    // and 6. X of A/2 gives 8 and 10, equal to the load. Y of A/1 gives 11 and 13, 3 over and red.
    // Taking Y back returns to 8 and 10.
    struct Step {
        int row;  // -1: take back the teacher's last line
        int col;
        const char* courseAll;
        const char* assigned;
        const char* state;
        bool red;
    } steps[] = {
        {-2, 0, "0", "2", "باقي لإكمال النصاب ( 8 )", false},  // the activity only
        {0, 2, "4", "6", "باقي لإكمال النصاب ( 4 )", false},
        {1, 2, "8", "10", "المسند يساوي النصاب", false},
        {0, 3, "11", "13", "المسند يزيد على النصاب ( 3 )", true},
        {-1, 0, "8", "10", "المسند يساوي النصاب", false},
    };
    // For -1 the double-click goes to COURSE_GRID's second-last row, which is the last line
    // because an empty row always trails.
    for (const Step& step : steps) {
        if (step.row >= 0)
            emit grid->cellDoubleClicked(step.row, step.col);
        else if (step.row == -1)
            emit d.get<CountGrid>("COURSE_GRID")->cellDoubleClicked(d.get<CountGrid>("COURSE_GRID")->rowCount() - 2, 0);
        EXPECT_EQ(d.get<QLabel>("COURSE_ALL")->text(), QString::fromLatin1(step.courseAll)) << step.state;
        EXPECT_EQ(d.get<QLabel>("ASSIGNED_ALL")->text(), QString::fromLatin1(step.assigned)) << step.state;
        EXPECT_EQ(d.get<QLabel>("TEACHER_ALL")->text(), QStringLiteral("10"));
        EXPECT_EQ(state->text(), QString::fromUtf8(step.state));
        // Red is judged against the state label's colour taken before any teacher was chosen.
        EXPECT_EQ(state->palette().color(QPalette::WindowText) != normal, step.red) << step.state;
        EXPECT_EQ(d.get<QLabel>("ASSIGNED_ALL")->palette().color(QPalette::WindowText) != normal, step.red) << step.state;
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The teacher list opens below its box wherever the chosen teacher stands in
// it: the box does not jump under the list to sit over the chosen name.
TEST(CourseTeacherInsert, TheTeacherListDropsBelowItsBox)
{
    TestDataFolder folder;
    Database& db = folder.main();
    ScriptedMessages messages;
    // Twenty teachers make the list long, so the chosen name can sit far down it.
    for (int i = 0; i < 20; ++i)
        seedTeacher(db, QStringLiteral("مدرس %1").arg(i, 2, 10, QLatin1Char('0')));
    ScreenDriver d("COURSE_TEACHER_INSERT");
    d.screen()->show();
    auto* box = d.get<QComboBox>("TEACHER_LIST");
    // Tries the first, a middle and the last teacher.
    for (int chosen : {0, 12, 19}) {
        box->setCurrentIndex(chosen);
        box->showPopup();
        QWidget* popup = box->view()->window();
        ASSERT_TRUE(popup->isVisible());
        // The popup's top must be at or below the box's bottom in screen coordinates, with 2
        // pixels of slack.
        EXPECT_GE(popup->geometry().top(), box->mapToGlobal(QPoint(0, box->height())).y() - 2) << chosen;
        box->hidePopup();
    }
}

TEST(CourseTeacherInsert, LoweredSectionsDropTheirAssignmentsAndShortGradesLeaveEmptyColumns)
{
    TestDataFolder folder;
    Database& db = folder.main();
    SmallSchool s(db);
    const int b = seedGrade(db, B, 1);
    seedCourse(db, b, X, 2);
    seedCourse(db, b, QStringLiteral("W"), 2, true);  // an activity: not in this grid
    // A's section 3 gets X and section 1 gets Y; then A is cut to two sections.
    seedAssignment(db, s.t, s.a, 3, X);
    seedAssignment(db, s.t, s.a, 1, Y);
    run(db, QStringLiteral("UPDATE YEARS SET FASEL_COUNT = 2 WHERE YEAR_NO = ?"), {s.a});
    ScreenDriver d("COURSE_TEACHER_INSERT");
    // A/1 shows Y as taken. B has one basic course, so its second course column stays empty, and
    // its activity W is no column.
    EXPECT_EQ(cellsOf(d.get<CountGrid>("REST_GRID")),
              (QList<QStringList>{row("أ", "1", {X, QString()}), row("أ", "2", {X, Y}), row("ب", "1", {X, QString()})}));
    // Opening the screen deleted the section-3 assignment and kept only section 1's Y.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT FASEL, COURSE FROM TEACHER_COURSE")), (QList<QVariantList>{{1, Y}}));
}

TEST(CourseTeacherInsert, TakingBackRestoresTheCellOrOnlyDeletesAnActivityNow)
{
    TestDataFolder folder;
    Database& db = folder.main();
    SmallSchool s(db);
    seedAssignment(db, s.t, s.a, 1, X);
    seedAssignment(db, s.t, s.a, 2, Y);
    seedAssignment(db, s.t, s.a, 3, Y);
    // Y becomes an activity after being assigned, so its lines cannot go back into the grid.
    run(db, QStringLiteral("UPDATE COURSE_IN_SCHOOL SET NASAT_COUSRE = -1 WHERE COURSE_NAME = ?"), {Y});
    ScriptedMessages messages;
    ScreenDriver d("COURSE_TEACHER_INSERT");
    auto* grid = d.get<CountGrid>("REST_GRID");
    auto* lines = d.get<CountGrid>("COURSE_GRID");
    choose(d.get<QComboBox>("TEACHER_LIST"), QStringLiteral("سعيد"));
    // Three lines plus the trailing empty row; COURSE_ALL 10 is 4 + 3 + 3.
    EXPECT_EQ(lines->rowCount(), 4);
    EXPECT_EQ(d.get<QLabel>("COURSE_ALL")->text(), QStringLiteral("10"));
    emit lines->cellDoubleClicked(3, 0);  // the empty last row: nothing
    emit lines->cellDoubleClicked(1, 2);  // A/2 Y, an activity now
    // Taking back a line whose course is now an activity deletes it, shows this one message and
    // restores no cell.
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("لاتوجد هذه المادة سيتم الغاءها فقط")});
    emit lines->cellDoubleClicked(0, 3);  // A/1 X comes back into the grid
    EXPECT_EQ(cellsOf(lines), (QList<QStringList>{{QStringLiteral("1"), A.left(4), QStringLiteral("3"), Y, QStringLiteral("3")},
                                                  QStringList(5, QString())}));
    // A/1's X is back in row 0, column 2.
    EXPECT_EQ(grid->cellText(0, 2), X);
    EXPECT_EQ(d.get<QLabel>("COURSE_ALL")->text(), QStringLiteral("3"));
    // Only A/3's Y stays stored, and its 3 periods are what COURSE_ALL shows.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT FASEL, COURSE FROM TEACHER_COURSE")), (QList<QVariantList>{{3, Y}}));
}

// An activity row (section 0) of a course that another screen has since made
// basic is no cell of the grid: the grade above keeps its work shown.
TEST(CourseTeacherInsert, AnActivityRowEmptiesNoCellOfAnotherGrade)
{
    TestDataFolder folder;
    Database& db = folder.main();
    const int first = seedGrade(db, A, 1);
    seedCourse(db, first, X, 2);
    const int second = seedGrade(db, B, 2);
    seedCourse(db, second, X, 2);
    // The section-0 row names grade B and X, which is basic in both grades; it empties no cell of
    // A or of B.
    seedAssignment(db, seedTeacher(db, QStringLiteral("T")), second, 0, X, true);
    ScreenDriver d("COURSE_TEACHER_INSERT");
    EXPECT_EQ(cellsOf(d.get<CountGrid>("REST_GRID")),
              (QList<QStringList>{row("أ", "1", {X}), row("ب", "1", {X}), row("ب", "2", {X})}));
}

TEST(NasatTeacherInsert, OneRowPerTeacherAndActivityOfAGrade)
{
    TestDataFolder folder;
    Database& db = folder.main();
    ScriptedMessages messages;
    const int a = seedGrade(db, A);
    const int b = seedGrade(db, B);
    seedCourse(db, a, QStringLiteral("رسم"), 2, true);
    seedCourse(db, a, QStringLiteral("كشافة"), 2, true);
    seedCourse(db, a, X, 4);
    seedCourse(db, b, QStringLiteral("رسم"), 2, true);
    // t2 is seeded before t1, so it has the lower TEACHER_NO and heads the teacher list whatever
    // its name.
    const int t2 = seedTeacher(db, QStringLiteral("ب معلم"));
    const int t1 = seedTeacher(db, QStringLiteral("أ معلم"));
    const int c = seedGrade(db, QStringLiteral("ج"));

    ScreenDriver d("NASAT_TEACHER_INSERT");
    auto* grades = d.get<QComboBox>("YEAR_LIST");
    auto* activities = d.get<QComboBox>("NASAT_LIST");
    auto* teachers = d.get<KeyedList>("TEACHER_LIST");
    auto* chosen = d.get<KeyedList>("NASAT_TEACHER_LIST");
    EXPECT_EQ(teachers->keyAt(0), t2);  // TEACHER_NO order
    // Grade ج has no courses, so no activity is offered.
    choose(grades, QStringLiteral("ج"));
    EXPECT_EQ(activities->count(), 0);
    choose(grades, A);
    // Only A's two activities are offered; the basic X is not.
    EXPECT_EQ(activities->count(), 2);
    choose(activities, QStringLiteral("رسم"));
    teachers->selectRow(teachers->rowOfKey(t1));
    d.click("SEND");
    // Double-clicking the teacher already sent adds no second row.
    emit teachers->itemDoubleClicked(teachers->currentItem());  // twice: one row
    // The selection stays on t1, so sending now gives t1 the second activity.
    choose(activities, QStringLiteral("كشافة"));
    d.click("SEND");
    choose(grades, B);
    choose(activities, QStringLiteral("رسم"));
    teachers->selectRow(teachers->rowOfKey(t2));
    d.click("SEND");
    teachers->selectRow(teachers->rowOfKey(t1));
    d.click("SEND");
    // Grade B's activity got both teachers; then t2 is taken back by a double-click in the chosen
    // list.
    EXPECT_EQ(chosen->count(), 2);
    chosen->selectRow(chosen->rowOfKey(t2));
    emit chosen->itemDoubleClicked(chosen->currentItem());
    choose(grades, A);
    choose(activities, QStringLiteral("رسم"));
    // Back on A's activity, only t1 is listed.
    EXPECT_EQ(chosen->count(), 1);

    // Every stored row belongs to t1, with section 0, COURSE_NASAT -1 and the activity's 2
    // periods.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT TEACHER_NO, YEAR, FASEL, COURSE, COURSE_NASAT, COURSE_COUNT"
                                        " FROM TEACHER_COURSE ORDER BY ID")),
              (QList<QVariantList>{{t1, a, 0, QStringLiteral("رسم"), -1, 2},
                                   {t1, a, 0, QStringLiteral("كشافة"), -1, 2},
                                   {t1, b, 0, QStringLiteral("رسم"), -1, 2}}));
    EXPECT_TRUE(messages.shown.isEmpty());
    (void)c;
}

// An activity given to a teacher on the screen carries its weekly count: the
// data check finds its count up to date (check 1) and counts it in the
// teacher's load (check 7: 28 basic periods stay under the threshold of 29,
// with the activity's 2 they do not).
TEST(NasatTeacherInsert, TheCheckTakesTheActivitysCountAsStored)
{
    TestDataFolder folder;
    Database& db = folder.main();
    ScriptedMessages messages;
    const int a = seedGrade(db, A);
    seedCourse(db, a, X, 28);
    seedCourse(db, a, QStringLiteral("رسم"), 2, true);
    const int t = seedTeacher(db, QStringLiteral("سعيد"));
    // t holds X of section 1, with its count set to 28.
    seedAssignment(db, t, a, 1, X);
    run(db, QStringLiteral("UPDATE TEACHER_COURSE SET COURSE_COUNT = 28"));
    {
        // The scope closes the screen before the check runs.
        ScreenDriver d("NASAT_TEACHER_INSERT");
        choose(d.get<QComboBox>("YEAR_LIST"), A);
        choose(d.get<QComboBox>("NASAT_LIST"), QStringLiteral("رسم"));
        auto* teachers = d.get<KeyedList>("TEACHER_LIST");
        teachers->selectRow(teachers->rowOfKey(t));
        d.click("SEND");
    }
    QStringList lines;
    ASSERT_FALSE(checkEnteredData(db, lines).failed());
    // No finding may carry the text that check 1 gives for a stale activity count.
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("يرجى إلغاء اسنادها وإعادته من جديد"))) << line.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("هناك ضغط ( 29 ) كبير على بعض المدرسين ( 1 ) سيحاول البرنامج عمل الجدول")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages.shown.isEmpty());
}

}  // namespace
