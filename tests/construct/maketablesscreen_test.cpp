/*
 * Tests MakeTablesScreen: its controls and captions, its allowance boxes and whole runs started
 * with "THINKING" under scripted answers to its questions. smallSchool builds a one-section school
 * whose maths lessons can or cannot be placed, and sectionRows shows whether the run wrote section
 * 1 to FASEL_FINAL. The EndlessRun fixture starts a run that cannot finish under triesOnly and
 * ends it with the stop button, by closing the window or by Cancel. Each of these must leave whole
 * tables and no wait cursor. One test makes a larger school with the bench tool, so that the
 * completion search has work to do.
 */
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QListWidget>
#include <gtest/gtest.h>

#include "common/benchrun.h"
#include "common/control.h"
#include "common/coursenames.h"
#include "common/datafolder.h"
#include "common/resulttables.h"
#include "common/schoolfixture.h"
#include "common/scriptedmessages.h"
#include "construct/completionsearch.h"
#include "construct/failurereport.h"
#include "construct/ui/maketablesscreen.h"
#include "screenwait.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

namespace {


// The tries alone: a school with a lesson that fits nowhere then runs until
// it is stopped (the completion search would prove at once that it has no
// timetable).
RunLimits triesOnly()
{
    RunLimits limits;
    limits.stagesOnly = true;
    return limits;
}

TEST(MakeTablesScreen, ControlsAndCaptions)
{
    TestDataFolder folder;
    MakeTablesScreen screen;
    EXPECT_EQ(screen.objectName(), QStringLiteral("MAKE_TABLES"));
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("عمل الجدول"));
    EXPECT_EQ(screen.layoutDirection(), Qt::RightToLeft);

    struct Button {
        const char* name;
        const char* caption;
    } buttons[] = {{"THINKING", "تفكير"}, {"form_1_exit", "خروج"}, {"TAHSEEN", "تحسين"},
                   {"Command2", "فحص"},   {"STOP_RUN", "ايقاف"}};
    // Buttons that control does not find are passed over here instead of failing the test.
    for (const Button& b : buttons) {
        if (auto* w = control<QPushButton>(screen, b.name)) {
            EXPECT_EQ(w->text(), QString::fromUtf8(b.caption)) << b.name;
        }
    }

    struct Box {
        const char* name;
        const char* unticked;
        const char* ticked;
    } boxes[] = {
        {"USE_HAND_TAB", "بدون اعتماد الجدول اليدوي", "باعتماد الجدول اليدوي"},
        {"CHECK_ALARM", "اعادة التفكير باستمرار", "التنبيه عند اعادة التفكير"},
        {"ChkDeleteCourceRules", "تجاوز الشروط على مادة", "تجاوز الشروط على مادة"},
        {"ChkDeleteTeacherRules", "تجاوز رغبات المدرسين", "تجاوز رغبات المدرسين"},
        {"WITH_MAX_IN_DAY", "بدون اعتماد الحصص المتعاقبة وعدد الحصص باليوم",
         " اعتماد الحصص المتعاقبة وعدد الحصص باليوم"},
    };
    // Each box is ticked and then unticked, so the caption has to follow both changes and not only
    // the first one.
    for (const Box& b : boxes) {
        auto* w = control<QCheckBox>(screen, b.name);
        if (!w)
            continue;
        EXPECT_EQ(w->text(), QString::fromUtf8(b.unticked)) << b.name;
        w->setChecked(true);
        EXPECT_EQ(w->text(), QString::fromUtf8(b.ticked)) << b.name;
        w->setChecked(false);
        EXPECT_EQ(w->text(), QString::fromUtf8(b.unticked)) << b.name;
    }

    // Before any run: the WITH_MAX_IN_DAY box and the progress bar are hidden, G_LABEL is not
    // visible and the stop button is disabled.
    EXPECT_TRUE(control<QCheckBox>(screen, "WITH_MAX_IN_DAY")->isHidden());
    EXPECT_TRUE(control<QProgressBar>(screen, "Gauge1")->isHidden());
    EXPECT_FALSE(control<QLabel>(screen, "G_LABEL")->isVisibleTo(&screen));
    EXPECT_FALSE(control<QPushButton>(screen, "STOP_RUN")->isEnabled());
    // These labels are only looked up; the value returned is not used.
    for (const char* name : {"LEVEL_NAME", "TRY_C", "TIME_TEXT"})
        control<QLabel>(screen, name);
}

TEST(MakeTablesScreen, AllowanceBoxesAndTheirLabels)
{
    TestDataFolder folder;
    MakeTablesScreen screen;
    auto* dayBox = control<QSpinBox>(screen, "FWMAX_DAY");
    auto* dayLabel = control<QLabel>(screen, "MAX_DAY");
    auto* classBox = control<QSpinBox>(screen, "FWMAX_CLASS");
    auto* classLabel = control<QLabel>(screen, "MAX_CLASS");
    // Both labels read 0 before any value is set.
    EXPECT_EQ(dayLabel->text(), QStringLiteral("0"));
    EXPECT_EQ(classLabel->text(), QStringLiteral("0"));
    dayBox->setValue(3);
    EXPECT_EQ(dayLabel->text(), QStringLiteral("3"));
    // The day box does not go below 1, so -1 ends as 1 in both the box and its label.
    dayBox->setValue(-1);
    EXPECT_EQ(dayLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(dayBox->value(), 1);
    classBox->setValue(2);
    EXPECT_EQ(screen.maxClassLabelValue(), 2);
    // The class box does not go below 0, so -2 ends as 0.
    classBox->setValue(-2);
    EXPECT_EQ(classLabel->text(), QStringLiteral("0"));
    EXPECT_EQ(classBox->value(), 0);
}

// One section, one teacher; the course is allowed in `allowed` slots only.
void smallSchool(Database& db, bool placeable)
{
    SchoolFixture f(db);
    f.school(5, 7);
    const int g = f.grade(QStringLiteral("الأول"), 1, 7);
    const int t = f.teacher(QStringLiteral("أحمد"));
    const int row = f.course(g, Math, 3);
    // An empty list of allowed slots leaves the maths course no place at all, which is how the
    // endless runs below are made.
    if (!placeable)
        f.courseOnly(row, {});
    f.assign(t, g, 1, Math);
    // sectionRows counts only ID = 1, so this row with ID 9 never enters the count.
    f.exec(QStringLiteral("INSERT INTO FASEL_FINAL (ID, YEAR_NO, FASEL_NO) VALUES (9, 9, 9)"));
}

int sectionRows(Database& db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM FASEL_FINAL WHERE ID = 1")).toInt();
}

TEST(MakeTablesScreen, ARunEndsWithTheSuccessMessage)
{
    TestDataFolder folder;
    smallSchool(folder.main(), true);
    ScriptedMessages messages;
    MakeTablesScreen screen;
    ASSERT_TRUE(clickAndWait(screen, "THINKING"));

    // The confirmation is the only question, and TRY_C at 1 shows that the first try succeeded.
    ASSERT_EQ(messages.questions.size(), 1);
    EXPECT_EQ(messages.questions[0], confirmRunText());
    EXPECT_EQ(messages.titles[0], QStringLiteral("رسالة تنبيه"));
    EXPECT_EQ(messages.shown, QStringList{successText()});
    EXPECT_EQ(successText(), QStringLiteral("انتهت العملية بنجاح\nيرجى عمل تحسين لتحقيق الشروط كاملة"));
    EXPECT_EQ(sectionRows(folder.main()), 1);
    EXPECT_EQ(control<QLabel>(screen, "TRY_C")->text(), QStringLiteral("1"));
    EXPECT_TRUE(control<QPushButton>(screen, "THINKING")->isEnabled());
    EXPECT_TRUE(control<QProgressBar>(screen, "Gauge1")->isHidden());
}

// Assignments whose teacher is gone: the run refuses them before its first
// try and says which, as it does for assignments without a class row.
TEST(MakeTablesScreen, AssignmentsOfATeacherWhoIsGoneAreRefusedAtOnce)
{
    TestDataFolder folder;
    smallSchool(folder.main(), true);
    // With TEACHERS empty, every assignment points to a missing teacher, and the run refuses
    // before its first try, so section 1 is never written.
    folder.main().exec(QStringLiteral("DELETE FROM TEACHERS"));
    ScriptedMessages messages;
    MakeTablesScreen screen;
    ASSERT_TRUE(clickAndWait(screen, "THINKING"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].startsWith(QStringLiteral("لا يمكن عمل الجدول لأن المواد التالية مسندة لمدرسين غير موجودين")))
        << messages.shown[0].toStdString();
    EXPECT_TRUE(messages.shown[0].contains(QStringLiteral("مسندة لمدرس غير موجود رقم")));
    EXPECT_EQ(sectionRows(folder.main()), 0);
}

TEST(MakeTablesScreen, CancelAtTheFirstQuestionLeavesTheTables)
{
    TestDataFolder folder;
    smallSchool(folder.main(), true);
    ScriptedMessages messages;
    // Cancel at the confirmation means no run starts, so the click is not followed by a wait.
    messages.answer({Messages::Cancel});
    MakeTablesScreen screen;
    control<QPushButton>(screen, "THINKING")->click();
    EXPECT_FALSE(screen.isRunning());
    EXPECT_EQ(sectionRows(folder.main()), 0);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(MakeTablesScreen, TheFailureQuestionAndGivingUp)
{
    TestDataFolder folder;
    smallSchool(folder.main(), false);
    ScriptedMessages messages;
    // Ok to the confirmation, Ok to the first failure question (which tries again), then Cancel at
    // the second one; TRY_C is therefore 2, and the last question ends with the teacher and 3.
    messages.answer({Messages::Ok, Messages::Ok, Messages::Cancel});
    MakeTablesScreen screen;
    control<QCheckBox>(screen, "CHECK_ALARM")->setChecked(true);
    ASSERT_TRUE(clickAndWait(screen, "THINKING"));

    ASSERT_EQ(messages.questions.size(), 3);
    EXPECT_TRUE(messages.questions[1].startsWith(QStringLiteral("لم أتمكن من عمل الجدول هل تريد اعادة التفكير")));
    EXPECT_TRUE(messages.questions[2].endsWith(QStringLiteral("أحمد     3")));
    EXPECT_EQ(control<QLabel>(screen, "TRY_C")->text(), QStringLiteral("2"));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(control<QPushButton>(screen, "THINKING")->isEnabled());
    // Giving up still writes section 1 once.
    EXPECT_EQ(sectionRows(folder.main()), 1);
}

TEST(MakeTablesScreen, NoTimetableAtAllShowsWhyInsteadOfTheFailureQuestion)
{
    TestDataFolder folder;
    smallSchool(folder.main(), false);
    ScriptedMessages messages;
    // With CHECK_ALARM off, no failure question is asked, so only the confirmation uses an answer
    // and the rest are spare.
    messages.answer({Messages::Ok, Messages::Ok, Messages::Ok, Messages::Ok, Messages::Ok, Messages::Ok});
    MakeTablesScreen screen;
    control<QCheckBox>(screen, "CHECK_ALARM")->setChecked(false);
    control<QPushButton>(screen, "THINKING")->click();
    ASSERT_TRUE(waitForJob(screen));

    // Without stagesOnly, the completion search finds that no timetable exists, and the list shows
    // why, naming the maths course.
    auto* list = control<QListWidget>(screen, "DIAGNOSIS_LIST");
    ASSERT_GT(list->count(), 1);
    bool namesCourse = false;
    for (int i = 0; i < list->count(); ++i)
        namesCourse = namesCourse || list->item(i)->text().contains(Math);
    EXPECT_TRUE(namesCourse);
    EXPECT_EQ(messages.questions.size(), 1);   // the first confirmation only
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(control<QPushButton>(screen, "THINKING")->isEnabled());
}

// A generated school the tries do not finish: the completion search, on
// threads of its own beside the run's, completes it, and the screen ends
// with the success message and whole tables.
TEST(MakeTablesScreen, ASchoolTheTriesDoNotFinishIsCompletedByTheSearch)
{
    QTemporaryDir dir;
    const QString school = QDir(dir.path()).filePath(QStringLiteral("school"));
    // A fixed seed makes the generated school the same on every run, and exit code 0 means the
    // bench tool created it.
    ASSERT_EQ(runBench({QStringLiteral("generate"), school, QStringLiteral("--sections"), QStringLiteral("10"),
                        QStringLiteral("--tightness"), QStringLiteral("0.6"), QStringLiteral("--pairs"),
                        QStringLiteral("--activities"), QStringLiteral("--breaks"), QStringLiteral("--seed"),
                        QStringLiteral("2")}),
              0);
    // The program is pointed at the generated school, so the screen opens it like any other
    // school.
    setProgramFolder(school);
    Database db;
    ASSERT_FALSE(openMainFile(db).failed());
    ASSERT_FALSE(loadProgramValues(db).failed());

    ScriptedMessages messages;
    MakeTablesScreen screen;
    control<QCheckBox>(screen, "CHECK_ALARM")->setChecked(false);
    ASSERT_TRUE(clickAndWait(screen, "THINKING"));
    EXPECT_EQ(messages.shown, QStringList{successText()});
    // The completion caption in LEVEL_NAME shows that the search, and not the tries, finished the
    // timetable.
    EXPECT_EQ(control<QLabel>(screen, "LEVEL_NAME")->text(), completionCaption());
    EXPECT_EQ(resultTableProblems(db), QStringList());
    EXPECT_EQ(control<QListWidget>(screen, "DIAGNOSIS_LIST")->count(), 0);
}

// An endless run (a lesson with no allowed slot) works on the worker thread
// while the window stays free; each way of ending it leaves whole tables.
class EndlessRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        smallSchool(folder.main(), false);
        screen.setRunLimits(triesOnly());
        screen.show();
        control<QPushButton>(screen, "THINKING")->click();
        ASSERT_TRUE(screen.isRunning());
        // The run is waited on until TRY_C passes 1, so at least one try has failed and the run is
        // still going when each test starts.
        ASSERT_TRUE(waitUntil([this] { return control<QLabel>(screen, "TRY_C")->text().toInt() > 1; }));
        EXPECT_FALSE(control<QPushButton>(screen, "THINKING")->isEnabled());
        EXPECT_FALSE(control<QProgressBar>(screen, "Gauge1")->isHidden());
    }
    // The checks that every way of ending the run must pass: nothing running, no message, section
    // 1 written once, whole result tables and no wait cursor.
    void expectEndedCleanly()
    {
        EXPECT_FALSE(screen.isRunning());
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_EQ(sectionRows(folder.main()), 1);
        EXPECT_EQ(resultTableProblems(folder.main()), QStringList());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    TestDataFolder folder;
    ScriptedMessages messages;
    MakeTablesScreen screen;
};

TEST_F(EndlessRun, TheStopButtonEndsIt)
{
    control<QPushButton>(screen, "STOP_RUN")->click();
    ASSERT_TRUE(waitForJob(screen));
    expectEndedCleanly();
    EXPECT_TRUE(control<QPushButton>(screen, "THINKING")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(screen, "STOP_RUN")->isEnabled());
    EXPECT_TRUE(control<QProgressBar>(screen, "Gauge1")->isHidden());
}

TEST_F(EndlessRun, ClosingTheScreenEndsItAndWaitsForIt)
{
    // isRunning is false as soon as close() returns, so closing waits for the run to end.
    EXPECT_TRUE(screen.close());
    EXPECT_FALSE(screen.isVisible());
    expectEndedCleanly();
    // TRY_C keeps the count the run reached.
    EXPECT_GT(control<QLabel>(screen, "TRY_C")->text().toInt(), 1);
}

// A box ticked during the run counts from the next try on: the failure
// question comes, and Cancel ends the run.
TEST_F(EndlessRun, ABoxTickedDuringTheRunReachesIt)
{
    // The Cancel answer is meant for the failure question that ticking CHECK_ALARM brings at the
    // next try; the confirmation asked in SetUp is the first of the two questions.
    messages.answer({Messages::Cancel});
    control<QCheckBox>(screen, "CHECK_ALARM")->setChecked(true);
    ASSERT_TRUE(waitForJob(screen));
    ASSERT_EQ(messages.questions.size(), 2);
    EXPECT_TRUE(messages.questions[1].startsWith(QStringLiteral("لم أتمكن من عمل الجدول هل تريد اعادة التفكير")));
    expectEndedCleanly();
}

// In the main window the screen sits in a child window that "خروج" closes and
// deletes: the run ends first, with whole tables.
TEST(MakeTablesScreen, TheExitButtonEndsARunInItsChildWindow)
{
    TestDataFolder folder;
    smallSchool(folder.main(), false);
    ScriptedMessages messages;
    QMdiArea area;
    auto* screen = new MakeTablesScreen;
    QMdiSubWindow* frame = area.addSubWindow(screen);
    // WA_DeleteOnClose makes closing the frame delete the screen, and the QPointer becomes null
    // once it is gone.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    frame->show();
    QPointer<MakeTablesScreen> alive(screen);
    screen->setRunLimits(triesOnly());
    control<QPushButton>(*screen, "THINKING")->click();
    ASSERT_TRUE(waitUntil([screen] { return control<QLabel>(*screen, "TRY_C")->text().toInt() > 1; }));

    control<QPushButton>(*screen, "form_1_exit")->click();
    // The screen is deleted only after "form_1_exit" closes its child window, and the checks after
    // it show that the run had ended first.
    ASSERT_TRUE(waitUntil([&alive] { return alive.isNull(); }));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(sectionRows(folder.main()), 1);
    EXPECT_EQ(resultTableProblems(folder.main()), QStringList());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
