/*
 * Drives the timetable screen's build, check and improvement buttons against real data files and
 * checks what each leaves behind. missingLessons reads the lesson shortfall from the main
 * database, storedErrors counts the rows the check stored in the print file, and expectIdle
 * asserts that the screen has come back to rest. Each test first clicks "THINKING" to build a
 * timetable, then "Command2" (the check) and "TAHSEEN" (the improvement). It compares the tree
 * list with the stored rows and the scripted messages with the expected texts. The last test drops
 * TEACHER_FINAL so that both buttons fail.
 */
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/control.h"
#include "common/datafolder.h"
#include "common/schoolfixture.h"
#include "common/scriptedmessages.h"
#include "construct/failurereport.h"
#include "construct/ui/maketablesscreen.h"
#include "construct/ui/teachererrorlist.h"
#include "common/resulttables.h"
#include "sample/sampleschool.h"
#include "screenwait.h"
#include "shell/ui/programprinter.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

namespace {

// Only the start of the improvement message is compared, because the names of the improved
// teachers follow it after a newline.
const QString Improved = QStringLiteral("تم اجراء بعض التحسينات على");
const QString NothingImproved = QStringLiteral("لم أتمكن من اجراء أي تحسين");

// Adds up COURSE_COUNT - COURSE_TAKE over the rows with FASEL <> 0, so rows 3/3 and 2/1 give 1,
// and 0 means every such lesson is placed; coalesce turns an empty sum into 0 instead of null.
int missingLessons(Database& db)
{
    return db.scalar(QStringLiteral("SELECT coalesce(sum(COURSE_COUNT - COURSE_TAKE), 0) FROM TEACHER_COURSE"
                                    " WHERE FASEL <> 0"))
        .toInt();
}

int storedErrors()
{
    // The check's rows live in the print data file, not in the main database, so that file is
    // opened on its own here.
    Database p;
    EXPECT_FALSE(openDataFile(p, FileName::Print).failed());
    return p.scalar(QStringLiteral("SELECT count(*) FROM TEACHER_ERROR")).toInt();
}

// Every job, whether it ends well or in an error, must clear the wait cursor, hide the progress
// bar and enable all three action buttons again; otherwise the next click in the same test could
// not start.
void expectIdle(MakeTablesScreen& screen)
{
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(control<QProgressBar>(screen, "Gauge1")->isHidden());
    for (const char* name : {"THINKING", "TAHSEEN", "Command2"})
        EXPECT_TRUE(control<QPushButton>(screen, name)->isEnabled()) << name;
}

// The stages' timetable (the tries alone): "فحص" lists its days over the
// limits, "تحسين" mends some of them.
TEST(ImprovementScreen, TheSampleSchoolIsBuiltImprovedAndChecked)
{
    TestDataFolder folder;
    const DbError written = writeSampleSchool(folder.path());
    ASSERT_FALSE(written.failed()) << written.text.toStdString();
    Database& db = folder.main();
    ASSERT_FALSE(loadProgramValues(db).failed());
    ScriptedMessages messages;
    MakeTablesScreen screen;
    // stagesOnly keeps the run to the staged tries, so the timetable it leaves still breaks some
    // limits and the check has days to list.
    RunLimits triesOnly;
    triesOnly.stagesOnly = true;
    screen.setRunLimits(triesOnly);

    ASSERT_TRUE(clickAndWait(screen, "THINKING"));
    ASSERT_EQ(messages.shown, QStringList{successText()});
    EXPECT_EQ(missingLessons(db), 0);
    EXPECT_EQ(resultTableProblems(db), QStringList());

    auto* list = control<QTreeWidget>(screen, "TEACHER_ERROR_LIST");
    ASSERT_TRUE(clickAndWait(screen, "Command2"));
    // The count is kept so that the check after the improvement can be compared with it; it also
    // has to equal the stored rows, which shows the list is filled from those rows.
    const int before = list->topLevelItemCount();
    EXPECT_EQ(before, storedErrors());
    // The rest of the test rests on at least one day over the limits; with none, the improvement
    // has nothing to move and the comparison below proves nothing.
    ASSERT_GT(before, 0) << "the sample school keeps every limit; nothing to improve";

    ASSERT_TRUE(clickAndWait(screen, "TAHSEEN"));
    // The run's success message, then the improvement's message; the check adds none, as the
    // unchanged count of 2 further down confirms.
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(messages.shown[1].startsWith(Improved + QLatin1Char('\n'))) << messages.shown[1].toStdString();
    expectIdle(screen);
    EXPECT_EQ(missingLessons(db), 0);
    EXPECT_EQ(resultTableProblems(db), QStringList());

    ASSERT_TRUE(clickAndWait(screen, "Command2"));
    // Fewer rows show that the improvement moved lessons the check now accepts, and missingLessons
    // still 0 shows that none were lost on the way.
    EXPECT_LT(list->topLevelItemCount(), before);
    EXPECT_EQ(list->topLevelItemCount(), storedErrors());
    EXPECT_EQ(messages.shown.size(), 2);
    expectIdle(screen);
}

// A run refines the timetable the stages complete: "فحص" then finds no
// day over the limits and "تحسين" nothing to improve; the screen's list
// names nothing left over.
TEST(ImprovementScreen, AfterARunTheCheckAndThePassAgreeWithIt)
{
    TestDataFolder folder;
    ASSERT_FALSE(writeSampleSchool(folder.path()).failed());
    Database& db = folder.main();
    ASSERT_FALSE(loadProgramValues(db).failed());
    ScriptedMessages messages;
    MakeTablesScreen screen;
    ASSERT_TRUE(clickAndWait(screen, "THINKING"));
    ASSERT_EQ(messages.shown, QStringList{successText()});
    EXPECT_EQ(resultTableProblems(db), QStringList());
    // An empty DIAGNOSIS_LIST means the run showed no failure diagnosis.
    EXPECT_EQ(control<QListWidget>(screen, "DIAGNOSIS_LIST")->count(), 0);
    ASSERT_TRUE(clickAndWait(screen, "Command2"));
    EXPECT_EQ(control<QTreeWidget>(screen, "TEACHER_ERROR_LIST")->topLevelItemCount(), 0);
    EXPECT_EQ(storedErrors(), 0);
    ASSERT_TRUE(clickAndWait(screen, "TAHSEEN"));
    EXPECT_EQ(messages.shown.last(), NothingImproved);
    expectIdle(screen);
}

// One teacher with three lessons in a row, limit 3: nothing to report or improve.
TEST(ImprovementScreen, SaysSoWhenEveryTeacherKeepsTheLimits)
{
    TestDataFolder folder;
    SchoolFixture f(folder.main());
    f.school(2, 4);
    const int g = f.grade(QStringLiteral("الأول"), 1, 4);
    const int t = f.teacher(QStringLiteral("أحمد"), 4, 3);
    f.course(g, QStringLiteral("رياضيات"), 3);
    f.assign(t, g, 1, QStringLiteral("رياضيات"));
    ScriptedMessages messages;
    MakeTablesScreen screen;
    ASSERT_TRUE(clickAndWait(screen, "THINKING"));
    ASSERT_EQ(messages.shown, QStringList{successText()});

    // The check prints nothing: the program's printer stays as it was.
    QPrinter& printer = programPrinter();
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Portrait);
    ASSERT_TRUE(clickAndWait(screen, "Command2"));
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(control<QTreeWidget>(screen, "TEACHER_ERROR_LIST")->topLevelItemCount(), 0);
    EXPECT_EQ(control<QLabel>(screen, "TEACHER_ERROR_NOTE")->text(), TeacherErrorList::withinLimitsText());

    ASSERT_TRUE(clickAndWait(screen, "TAHSEEN"));
    EXPECT_EQ(messages.shown.last(), NothingImproved);
    expectIdle(screen);
}

TEST(ImprovementScreen, AnErrorBringsThePointerTheBarAndTheButtonsBack)
{
    TestDataFolder folder;
    SchoolFixture f(folder.main());
    f.school(2, 4);
    // Without TEACHER_FINAL, both the improvement and the check fail on the database and show the
    // unexpected-error message.
    f.exec(QStringLiteral("DROP TABLE TEACHER_FINAL"));
    ScriptedMessages messages;
    MakeTablesScreen screen;

    // Both buttons are clicked on the same screen, so each one must leave it idle for the next
    // click to work.
    for (const char* button : {"TAHSEEN", "Command2"}) {
        ASSERT_TRUE(clickAndWait(screen, button));
        ASSERT_FALSE(messages.shown.isEmpty()) << button;
        EXPECT_TRUE(messages.shown.last().startsWith(QStringLiteral("خطأ غير متوقع رقم "))) << button;
        expectIdle(screen);
    }
}

}  // namespace
