/*
 * Drives the results screen end to end on a generated sample school. The bench tool builds the
 * school and constructs its week, the screen is opened through ScreenDriver, and mouse events go
 * straight to grid cells. A lesson is searched whose pick offers both an Exchange and a ThreeWay
 * target. The exchange is confirmed through a scripted answer, a right click jumps to the class,
 * and the UNDO action must restore both result tables exactly as tables renders them.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/benchrun.h"
#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "common/resulttables.h"
#include "common/screendriver.h"
#include "shell/ui/timetablegrid.h"
#include "store/programvalues.h"

namespace {

// Renders each row with the type name of each value, so a cell rewritten as text instead of a
// number counts as a change. Null shows as "null", and fields are joined with '|'.
QStringList tables(Database& db)
{
    QStringList out;
    for (const char* sql : {"SELECT * FROM FASEL_FINAL ORDER BY ID", "SELECT * FROM TEACHER_FINAL ORDER BY TEACHER_NO"})
        for (const QVariantList& row : rowsOf(db, QString::fromLatin1(sql))) {
            QStringList values;
            for (const QVariant& v : row)
                values << (v.isNull() ? QStringLiteral("null") : QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString());
            out << values.join(QLatin1Char('|'));
        }
    return out;
}

// Sends a synthetic event two pixels inside the cell, with the same button both pressed and held,
// so the grid's own handlers run without a real pointer.
void mouse(QWidget* cell, QEvent::Type type, Qt::MouseButton button)
{
    const QPointF at(2, 2);
    QMouseEvent e(type, at, cell->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(cell, &e);
}

// The sample school built by "تفكير": a teacher's lesson is picked, olive and
// yellow slots appear, an exchange is confirmed, the jump leads to the class,
// and Ctrl+Z gives back the tables as they were.
TEST(ResultsNewcomer, PicksExchangesJumpsAndUndoesOnTheSampleSchool)
{
    TestDataFolder folder;
    QString err;
    ASSERT_EQ(runBench({QStringLiteral("sample"), folder.path()}, nullptr, &err), 0) << err.toStdString();
    // The fixed seed keeps the constructed week the same on every run, so the search below meets
    // the same lessons.
    ASSERT_EQ(runBench({QStringLiteral("construct"), folder.path(), QStringLiteral("--seed"), QStringLiteral("1")}, nullptr, &err), 0)
        << err.toStdString();
    Database& db = folder.main();
    ASSERT_FALSE(loadProgramValues(db).failed());
    const QStringList before = tables(db);

    ScriptedMessages messages;
    ScreenDriver::registerEveryScreen();
    ScreenDriver d("SHOW_DATA");
    d.screen()->show();
    auto* grid = d.get<TimetableGrid>("PIC_1");
    d.get<QCheckBox>("MOVE_3")->click();
    auto* combo = d.get<QComboBox>("TEACHER_CLASS_COMBO");
    ASSERT_GT(combo->count(), 0);

    // The first lesson of the teachers' weeks with both an olive and a yellow slot.
    int source = 0, olive = 0;
    bool yellow = false;
    // Slots count from 1, so 0 in source or olive means nothing has been found. The outer loop
    // stops at the first teacher whose week held a suitable lesson, and the inner break keeps that
    // lesson's slot.
    for (int t = 0; t < combo->count() && !(olive && yellow); ++t) {
        combo->setCurrentIndex(t);
        for (int s : grid->shownSlots()) {
            if (grid->text(s).isEmpty())
                continue;
            mouse(grid->cell(s), QEvent::MouseButtonDblClick, Qt::LeftButton);
            // Resets for each candidate, so shades from an earlier pick do not count; olive keeps
            // the first Exchange slot it meets.
            olive = yellow = 0;
            for (int b : grid->shownSlots()) {
                if (!olive && grid->shade(b) == TimetableGrid::Shade::Exchange)
                    olive = b;
                yellow = yellow || grid->shade(b) == TimetableGrid::Shade::ThreeWay;
            }
            if (olive && yellow) {
                source = s;
                break;
            }
        }
    }
    ASSERT_TRUE(source && olive && yellow);
    const QString className = grid->text(source);
    const QString take = d.get<QLabel>("T_TAKE")->text();

    messages.answer({Messages::Ok});
    // The Ok answer confirms the question. T_TAKE must not change, since the lesson moves rather
    // than being added.
    mouse(grid->cell(olive), QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_EQ(grid->text(olive), className);
    EXPECT_EQ(d.get<QLabel>("T_TAKE")->text(), take);
    // The results view moves a pair's period like any other lesson, so a
    // pair may part; the tables agree otherwise.
    QStringList problems = resultTableProblems(db);
    // Only the pair message is dropped; every other problem still fails the test.
    problems.removeIf([](const QString& p) { return p.endsWith(QStringLiteral("a pair period without its twin")); });
    EXPECT_EQ(problems, QStringList());
    EXPECT_NE(tables(db), before);

    mouse(grid->cell(olive), QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_TRUE(d.get<QRadioButton>("TEACHER_CLASS_1")->isChecked());
    // The class number is the part after the last " / " of the cell text; the class combo shows it
    // at the end of its entry as " (n )".
    const QString number = className.section(QStringLiteral(" / "), -1);
    EXPECT_TRUE(combo->currentText().endsWith(QStringLiteral(" (") + number + QStringLiteral(" )")))
        << combo->currentText().toStdString() << " / " << className.toStdString();
    EXPECT_NE(grid->text(olive), QStringLiteral("**"));

    d.get<QAction>("UNDO")->trigger();
    EXPECT_EQ(tables(db), before);
    // Questions are recorded apart from shown messages, so this proves no other message box
    // appeared during the run.
    EXPECT_TRUE(messages.shown.isEmpty());
}

}  // namespace
