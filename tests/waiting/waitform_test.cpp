/*
 * Drives WaitForm through ScreenDriver with a two-teacher school. Picking a teacher and a roster
 * and clicking or dropping onto the slot labels CLASS_DATA_n places standby duties. Clicking with
 * no teacher chosen ranks candidates in CANDIDATE_LIST, and further buttons delete or add rosters.
 * Widgets are found by object name, and combo choices go through choose so the form sees an
 * activation. Results are checked on label text and colours and in WAIT_TABLE.
 */
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "common/resultrows.h"
#include "common/schoolfixture.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "core/cellcode.h"
#include "core/slot.h"
#include "waiting/ui/waitform.h"
#include "shell/ui/timetablegrid.h"

namespace {

// One grade with days ending at period 6. Teacher 1 has a load of 20, a lesson in period 1 of day
// 0 and a "0" cell in period 2, which the form treats as not free. Teacher 2 has nothing
// scheduled.
struct WaitScreen {
    WaitScreen() : rows(s.db)
    {
        s.f.grade(QStringLiteral("الأول"), 1, 6);
        rows.teacher(1, QStringLiteral("سالم علي"), QStringLiteral("سالم"), 20);
        rows.teacher(2, QStringLiteral("خالد فهد"), QStringLiteral("خالد"));
        rows.teacherCell(1, slotOf(0, 1), cellCode(QStringLiteral("علوم"), 5));
        rows.teacherCell(1, slotOf(0, 2), QStringLiteral("0"));
    }
    SchoolFile s;
    ResultRows rows;
};

// Slot labels are named by slot number, so slotOf(0, 3) is CLASS_DATA_3.
QString cellName(int slot)
{
    return QStringLiteral("CLASS_DATA_%1").arg(slot);
}

QLabel* cellOf(ScreenDriver& d, int slot)
{
    return d.get<QLabel>(cellName(slot).toLatin1().constData());
}

// Only a press is sent, with no release, so the cell is expected to act on the press.
void clickCell(ScreenDriver& d, int slot)
{
    QLabel* cell = cellOf(d, slot);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), cell->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &press);
}

// setCurrentIndex does not emit activated, so the signal is emitted by hand for handlers tied to a
// user's choice to run.
void choose(ScreenDriver& d, const char* combo, int index)
{
    auto* box = d.get<QComboBox>(combo);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

TEST(WaitForm, MarksDutiesAndCounts)
{
    WaitScreen t;
    ScriptedMessages msgs;
    ScreenDriver d("WAIT_FORM");
    // Opening the form on a fresh school leaves two rosters.
    ASSERT_EQ(d.get<QComboBox>("WAIT_COMBO")->count(), 2);
    EXPECT_EQ(d.get<QComboBox>("WAIT_COMBO")->itemText(1), QStringLiteral("منتظر 2"));
    EXPECT_EQ(d.get<QComboBox>("TEACHER_CLASS_COMBO")->currentIndex(), -1);
    EXPECT_TRUE(cellOf(d, slotOf(0, 7))->isHidden());   // the grade's days end at period 6
    EXPECT_FALSE(cellOf(d, slotOf(0, 6))->isHidden());

    // Worked counts for teacher 1: a load of 20, one lesson taken, and one lesson on the first
    // day.
    choose(d, "TEACHER_CLASS_COMBO", 0);
    EXPECT_EQ(d.get<QLabel>("T_DEFUALT")->text(), QStringLiteral("20"));
    EXPECT_EQ(d.get<QLabel>("T_TAKE")->text(), QStringLiteral("1"));
    EXPECT_EQ(d.get<QLabel>("CLASS_COUNT_1")->text(), QStringLiteral("1"));
    EXPECT_EQ(cellOf(d, slotOf(0, 3))->palette().color(QPalette::Window), WaitForm::FreeMark);
    EXPECT_NE(cellOf(d, slotOf(0, 2))->palette().color(QPalette::Window), WaitForm::FreeMark);

    clickCell(d, slotOf(0, 2));   // not available: ignored
    clickCell(d, slotOf(0, 3));
    EXPECT_EQ(cellOf(d, slotOf(0, 3))->text(), QStringLiteral("سالم"));
    EXPECT_EQ(cellOf(d, slotOf(0, 3))->palette().color(QPalette::WindowText), WaitForm::DutyText);
    EXPECT_EQ(d.get<QLabel>("T_W_TAKE")->text(), QStringLiteral("1"));
    EXPECT_EQ(cellOf(d, slotOf(0, 2))->text(), QString());

    // Another roster keeps the teacher; the same slot there is refused.
    choose(d, "WAIT_COMBO", 1);
    // T_W_TAKE counts duties in the shown roster only, so roster 2 shows 0.
    EXPECT_EQ(d.get<QLabel>("T_W_TAKE")->text(), QStringLiteral("0"));
    clickCell(d, slotOf(0, 3));
    EXPECT_EQ(msgs.shown, QStringList{QStringLiteral("المدرس عنده انتظار في هذه الحصة")});

    choose(d, "WAIT_COMBO", 0);
    // DELETE_WAIT clears the whole roster and also drops the teacher choice and its counts.
    d.click("DELETE_WAIT");
    EXPECT_EQ(cellOf(d, slotOf(0, 3))->text(), QString());
    EXPECT_EQ(d.get<QComboBox>("TEACHER_CLASS_COMBO")->currentIndex(), -1);
    EXPECT_EQ(d.get<QLabel>("T_W_TAKE")->text(), QString());
    EXPECT_EQ(valueOf(t.s.db, QStringLiteral("SELECT COUNT(*) FROM WAIT_TABLE WHERE TE_3 IS NOT NULL")).toInt(), 0);
}

TEST(WaitForm, RankedCandidatesPlaceWithEnterAndDeleteRemoves)
{
    WaitScreen t;
    ScreenDriver d("WAIT_FORM");
    const int slot = slotOf(1, 1);
    // With no teacher chosen, clicking a cell lists the teachers who may stand there.
    clickCell(d, slot);
    auto* list = d.get<QListWidget>("CANDIDATE_LIST");
    ASSERT_EQ(list->count(), 2);
    // Equal duties; teacher 2 has no lesson on that day, teacher 1 neither: by number.
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("سالم علي")));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter places the top candidate; the list is rebuilt without him, since he now stands there.
    QApplication::sendEvent(list, &enter);
    EXPECT_EQ(cellOf(d, slot)->text(), QStringLiteral("سالم"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("خالد فهد")));
    // The Delete key on the cell takes the duty away again.
    d.key(cellName(slot).toLatin1().constData(), Qt::Key_Delete);
    EXPECT_EQ(cellOf(d, slot)->text(), QString());
    // ADD_WAIT makes roster 3 and selects it.
    d.click("ADD_WAIT");
    EXPECT_EQ(d.get<QComboBox>("WAIT_COMBO")->count(), 3);
    EXPECT_EQ(d.get<QComboBox>("WAIT_COMBO")->currentIndex(), 2);
}

}  // namespace

namespace {

TEST(WaitForm, ADroppedTeacherTakesTheDuty)
{
    WaitScreen t;
    ScreenDriver d("WAIT_FORM");
    choose(d, "WAIT_COMBO", 1);
    // The teacher's drag data dropped on the cell, as a live drag delivers it.
    QLabel* cell = cellOf(d, slotOf(2, 4));
    QMimeData data;
    // The payload is teacher 2's number as text under the grid's teacher MIME type.
    data.setData(QString::fromLatin1(TimetableGrid::teacherMimeType()), "2");
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
    // The cell must accept the drag enter for Qt to deliver the drop that follows.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &drop);
    EXPECT_EQ(cell->text(), QStringLiteral("خالد"));
    // Day 2 period 4 lands in column TE_24, so slots run ten to a day. The stored text holds
    // teacher 2's number and short name in the same form the other tests build with cellCode.
    EXPECT_EQ(valueOf(t.s.db, QStringLiteral("SELECT TE_24 FROM WAIT_TABLE WHERE WAIT_ID = 2")).toString(),
              QStringLiteral("2    1خالد"));
}

}  // namespace
