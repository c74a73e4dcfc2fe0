/*
 * Tests the manual timetable on a small school, first through the ManualTimetable model and then
 * through the hand-table screen. HandSchool builds the school file and new empty manual tables.
 * Its snapshot, classCell, teacherCell and takeHand read back what a placing or removal writes:
 * the section table, the teacher table and each assignment's taken count. The model test loads
 * ManualTimetable, finds a teacher's line with lineOf, and places or removes it. HandTable drives
 * the screen with synthetic mouse, drop and action events. The last test checks that a
 * construction run with the manual table switched on keeps a lesson placed by hand.
 */
#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "common/schoolfixture.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "construct/constructiondriver.h"
#include "construct/runcontext.h"
#include "core/cellcode.h"
#include "manual/manualtimetable.h"
#include "shell/handtables.h"
#include "shell/storedchange.h"
#include "shell/ui/timetablegrid.h"

namespace {


// One grade of two sections, 7 periods a day but 5 on the second day; an
// activity (Drawing) at slot 3; teacher 1 teaches Math (3 a week) and teacher 2
// Science (2) in section 1. Teacher 1 is unsuited at slot 2. The manual
// tables are new and empty.
struct HandSchool : SchoolFile {
    // Grade key returned by f.grade; every later course, assignment and period change refers to
    // it.
    int year = 0;
    HandSchool()
    {
        year = f.grade(QStringLiteral("الأول"), 2, 7);
        // Day index 1 of the grade gets 5 periods instead of 7, so its later slots show "**" in
        // the section week and are not offered.
        f.gradePeriods(year, 1, 5);
        f.teacher(QStringLiteral("أحمد"));
        f.teacher(QStringLiteral("باسم"));
        f.teacher(QStringLiteral("جمال"));
        // Teacher 1 is marked unsuited at slot 2, yet the first test still expects slot 2 among
        // the free slots.
        f.teacherSlot(1, 2, false);
        f.course(year, Math, 3);
        f.course(year, Science, 2);
        // The activity is limited to slot 3, which is why slot 3 is never offered to Math.
        f.courseOnly(f.course(year, Drawing, 1, true), {3});
        f.assign(1, year, 1, Math);
        f.assign(2, year, 1, Science);
        // The activity goes to teacher 3 with section 0 rather than one numbered section.
        f.assign(3, year, 0, Drawing, true);
        // The weekly counts are written straight into TEACHER_COURSE: 3 for Math and 2 for
        // Science, which lineOf later reports as the remaining count.
        f.exec(QStringLiteral("UPDATE TEACHER_COURSE SET COURSE_COUNT = 3 WHERE COURSE = ?"), {Math});
        f.exec(QStringLiteral("UPDATE TEACHER_COURSE SET COURSE_COUNT = 2 WHERE COURSE = ?"), {Science});
        // The empty manual tables are created only after all teachers, courses and assignments
        // exist; a failure here is recorded against the test that builds the fixture.
        EXPECT_FALSE(HandTables::newEmptyHandTable(db).failed());
    }
    // Flattens both hand tables and every TEACHER_COURSE row into one string per row, each value
    // as type:value or "null", so whole states can be compared; typeof also catches a count stored
    // with another SQLite type.
    QStringList snapshot()
    {
        QStringList out;
        for (const char* sql : {"SELECT * FROM FASEL_FINAL_HAND ORDER BY ID", "SELECT * FROM TEACHER_FINAL_HAND ORDER BY TEACHER_NO",
                                "SELECT ID, COURSE_TAKE_HAND, typeof(COURSE_TAKE_HAND) FROM TEACHER_COURSE ORDER BY ID"}) {
            for (const QVariantList& row : rowsOf(db, QString::fromLatin1(sql))) {
                QStringList values;
                for (const QVariant& v : row)
                    values << (v.isNull() ? QStringLiteral("null") : QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString());
                out << values.join(QLatin1Char('|'));
            }
        }
        return out;
    }
    QVariant classCell(int id, int slot)
    {
        // The slot number picks the column, TE_1, TE_2 and so on, of the section's row.
        return valueOf(db, QStringLiteral("SELECT TE_%1 FROM FASEL_FINAL_HAND WHERE ID = ?").arg(slot), {id});
    }
    QVariant teacherCell(int no, int slot)
    {
        return valueOf(db, QStringLiteral("SELECT TE_%1 FROM TEACHER_FINAL_HAND WHERE TEACHER_NO = ?").arg(slot), {no});
    }
    int takeHand(const QString& course)
    {
        // A null or missing count reads as 0 through toInt.
        return valueOf(db, QStringLiteral("SELECT COURSE_TAKE_HAND FROM TEACHER_COURSE WHERE COURSE = ?"), {course}).toInt();
    }
};

// Asks the model for all of the teacher's lines and returns the one for the course; if none
// matches it records a non-fatal failure and returns a default-built line.
HandLine lineOf(HandSchool& s, ManualTimetable& m, int teacherNo, const QString& course)
{
    std::vector<HandLine> lines;
    EXPECT_FALSE(m.teacherLines(s.db, teacherNo, lines).failed());
    for (const HandLine& l : lines)
        if (l.course == course)
            return l;
    ADD_FAILURE() << "no line";
    return {};
}

TEST(ManualTimetable, FreeSlotsPlacingRemovingAndTheCount)
{
    HandSchool s;
    ManualTimetable m;
    ASSERT_FALSE(m.load(s.db).failed());
    HandLine math = lineOf(s, m, 1, Math);
    EXPECT_EQ(math.second, QStringLiteral("الأو / 1"));
    EXPECT_EQ(math.remaining.toInt(), 3);

    // 5 days of at most 7 periods, the same shape used for every week call below.
    const std::vector<int> free = m.freeSlots(math, 5, 7);
    auto offered = [&](int slot) { return std::find(free.begin(), free.end(), slot) != free.end(); };
    EXPECT_TRUE(offered(1));
    EXPECT_TRUE(offered(2)) << "a \"0\" teacher slot is offered";
    EXPECT_FALSE(offered(3)) << "the activity's slot";
    EXPECT_TRUE(offered(15));
    EXPECT_FALSE(offered(16)) << "beyond the grade's periods that day";
    EXPECT_EQ(m.sectionWeek(1, 5, 7).texts[16], QStringLiteral("**"));
    EXPECT_EQ(m.sectionWeek(1, 5, 7).texts[15], QString());

    StoredChange change;
    bool done = false, stale = false;
    // done reports that the cells were written, and stale reports that the target cell no longer
    // holds what load read.
    ASSERT_FALSE(m.place(s.db, math, 2, 5, 7, change, &done, &stale).failed());
    EXPECT_TRUE(done);
    EXPECT_EQ(s.classCell(1, 2).toString(), cellCodeOfKind(Math, 1, 2));
    EXPECT_EQ(s.teacherCell(1, 2).toString(), cellCodeOfKind(Math, 1, 2));
    EXPECT_EQ(s.takeHand(Math), 1);
    // Placed again from the same loaded state: the cell is no longer as loaded.
    ASSERT_FALSE(m.place(s.db, math, 2, 5, 7, change, &done, &stale).failed());
    EXPECT_FALSE(done);
    EXPECT_TRUE(stale);

    // Reloading lets the model see the lesson just placed, so the week texts and the removal below
    // work on the current cells.
    ASSERT_FALSE(m.load(s.db).failed());
    EXPECT_EQ(m.teacherWeek(1, 5, 7).texts[2], Math + QStringLiteral("\nالأو / 1"));
    EXPECT_EQ(m.sectionWeek(1, 5, 7).texts[2], Math + QStringLiteral("\nأحمد"));
    // A removal clears the section cell, frees the teacher cell and lowers the taken count from 1
    // back to 0.
    ASSERT_FALSE(m.remove(s.db, false, 1, 2, change, &done, &stale).failed());
    EXPECT_TRUE(done);
    EXPECT_TRUE(s.classCell(1, 2).isNull());
    EXPECT_EQ(s.teacherCell(1, 2).toString(), FreeTeacherCell) << "\"-1\" after a removal, even where it was \"0\"";
    EXPECT_EQ(s.takeHand(Math), 0);

    // A line at 0 or below takes no more.
    for (int take : {3, 4}) {
        // Taken counts of 3 and 4 meet or pass the weekly 3, leaving 0 or -1 remaining.
        run(s.db, QStringLiteral("UPDATE TEACHER_COURSE SET COURSE_TAKE_HAND = ? WHERE COURSE = ?"), {take, Math});
        ASSERT_FALSE(m.load(s.db).failed());
        math = lineOf(s, m, 1, Math);
        EXPECT_FALSE(math.placeable()) << take;
        ASSERT_FALSE(m.place(s.db, math, 1, 5, 7, change, &done, &stale).failed());
        EXPECT_FALSE(done) << take;
        EXPECT_TRUE(s.classCell(1, 1).isNull()) << take;
    }
}

// Drives the hand-table screen by object name; each helper sends the event a user's action would,
// so the screen's own handlers run.
class HandTable : public ScreenDriver {
public:
    HandTable() : ScreenDriver("HAND_TABLE") { screen()->show(); }
    TimetableGrid* grid() const { return get<TimetableGrid>("PIC_1"); }
    QLabel* cell(int slot) const { return get<QLabel>(QStringLiteral("CLASS_DATA_%1").arg(slot).toLatin1().constData()); }
    void press(int slot, Qt::MouseButton button) const
    {
        const QPointF at(2, 2);
        // The press lands at 2,2 inside the cell label, with the global position worked out from
        // that label.
        QMouseEvent e(QEvent::MouseButtonPress, at, cell(slot)->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(cell(slot), &e);
    }
    void drop(int slot) const
    {
        QMimeData data;
        // The drop carries the line mime type; a drag-enter goes first so the label can accept the
        // drop event.
        data.setData(QString::fromLatin1(TimetableGrid::lineMimeType()), "1");
        QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell(slot), &enter);
        QDropEvent e(QPointF(2, 2), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell(slot), &e);
    }
    void choose(qint64 key) const
    {
        QComboBox* box = get<QComboBox>("TEACHER_CLASS_COMBO");
        // findData gives -1 for an unknown key, and setting that index leaves the combo with no
        // selection.
        box->setCurrentIndex(box->findData(key));
    }
    QVariant chosen() const { return get<QComboBox>("TEACHER_CLASS_COMBO")->currentData(); }
    // A press on the line, as the mouse does it.
    void pickLine(int row) const
    {
        auto* list = get<QTableWidget>("REST_GRID");
        // Aims at the centre of the row's first cell, in viewport coordinates.
        const QPoint at = list->visualItemRect(list->item(row, 0)).center();
        // A press followed by a release, so the table sees a full click.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &e);
        }
    }
    void trigger(const char* action) const { get<QAction>(action)->trigger(); }
    QString list(int row, int column) const
    {
        const QTableWidgetItem* item = get<QTableWidget>("REST_GRID")->item(row, column);
        // A missing item reads as an empty string.
        return item ? item->text() : QString();
    }
};

TEST(HandTableScreen, PlacesByClickAndByDropRemovesJumpsAndUndoes)
{
    HandSchool s;
    ScriptedMessages messages;
    // Taken before the screen opens, so this is the state with nothing placed.
    const QStringList empty = s.snapshot();
    HandTable d;
    // Choosing teacher 1 fills REST_GRID with that teacher's lines: course, section and remaining
    // count.
    d.choose(1);
    EXPECT_EQ(d.list(0, 0), Math);
    EXPECT_EQ(d.list(0, 1), QStringLiteral("الأو / 1"));
    EXPECT_EQ(d.list(0, 2), QStringLiteral("3"));
    EXPECT_EQ(d.get<QTableWidget>("REST_GRID")->horizontalHeaderItem(1)->text(), QStringLiteral("الفصل"));

    d.pickLine(0);
    // With the Math line picked, slot 1 is shaded as a possible place and the activity's slot 3
    // stays normal.
    EXPECT_EQ(d.grid()->shade(1), TimetableGrid::Shade::Exchange);
    EXPECT_EQ(d.grid()->shade(3), TimetableGrid::Shade::Normal);
    // A left press on a shaded cell while a line is picked places it, so the remaining count drops
    // from 3 to 2.
    d.press(1, Qt::LeftButton);
    EXPECT_EQ(s.classCell(1, 1).toString(), cellCodeOfKind(Math, 1, 2));
    EXPECT_EQ(d.list(0, 2), QStringLiteral("2"));
    EXPECT_EQ(d.get<QLabel>("T_TAKE")->text(), QStringLiteral("1"));
    const QStringList one = s.snapshot();

    d.drop(4);   // no pick: nothing
    EXPECT_TRUE(s.classCell(1, 4).isNull());
    d.pickLine(0);
    // After the second pick, slot 1, which already holds this line, shows its text highlighted.
    EXPECT_TRUE(d.grid()->textHighlighted(1));
    d.drop(4);
    EXPECT_EQ(s.teacherCell(1, 4).toString(), cellCodeOfKind(Math, 1, 2));
    EXPECT_EQ(s.takeHand(Math), 2);

    // Check1 switches the screen into removing mode, and its caption changes to match.
    d.get<QAbstractButton>("Check1")->click();
    EXPECT_EQ(d.get<QAbstractButton>("Check1")->text(), QStringLiteral("الغاء مواد"));
    // In removing mode, pressing slot 4 takes away the lesson just dropped, giving back the state
    // after the click placement.
    d.press(4, Qt::LeftButton);
    EXPECT_EQ(s.snapshot(), one);

    // The first undo restores the removal (taken back to 2), and two more undo the drop and the
    // click, leaving the empty state; one redo replays the click only.
    d.trigger("UNDO");
    EXPECT_EQ(s.takeHand(Math), 2);
    d.trigger("UNDO");
    d.trigger("UNDO");
    EXPECT_EQ(s.snapshot(), empty);
    d.trigger("REDO");
    EXPECT_EQ(s.snapshot(), one);

    // The jump to the section, where "**" stands beyond the periods of day 2.
    d.press(1, Qt::RightButton);
    // A right press on a placed cell switches to the section view and chooses section 1.
    EXPECT_TRUE(d.get<QRadioButton>("TEACHER_CLASS_1")->isChecked());
    EXPECT_EQ(d.chosen().toInt(), 1);
    EXPECT_EQ(d.cell(1)->text(), Math + QStringLiteral("\nأحمد"));
    EXPECT_EQ(d.cell(16)->text(), QStringLiteral("**"));
    // The taken label is blank in the section view.
    EXPECT_EQ(d.get<QLabel>("T_TAKE")->text(), QString());
    d.press(16, Qt::LeftButton);   // removing mode: "**" is left alone
    // Still in removing mode, this removes the only lesson left, giving back the empty snapshot.
    d.press(1, Qt::LeftButton);
    EXPECT_EQ(s.snapshot(), empty);
    // No message box was raised at any step.
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Run observer whose screen options turn on the hand table, so the construction works with the
// manual tables.
class ManualBoxes : public RunObserver {
public:
    ScreenOptions options() override
    {
        ScreenOptions o;
        o.useHandTable = true;
        return o;
    }
};

TEST(HandTableScreen, AConstructionWithTheManualTableKeepsItsLessons)
{
    HandSchool s;
    {
        HandTable d;
        d.choose(1);
        d.pickLine(0);
        // Places the Math line at slot 15, the last slot that day with room.
        d.press(15, Qt::LeftButton);
    }
    ManualBoxes boxes;
    ConstructionDriver driver(s.db, schoolWeek(), boxes);
    ASSERT_EQ(driver.run().end, RunEnd::Success);
    // The lesson placed by hand appears unchanged in the final section and teacher tables.
    EXPECT_EQ(sectionFinalCell(s.db, 1, 15).toString(), cellCodeOfKind(Math, 1, 2));
    EXPECT_EQ(teacherFinalCell(s.db, 1, 15).toString(), cellCodeOfKind(Math, 1, 2));
}

}  // namespace
