/*
 * Exercises the SHOW_DATA results screen through a ScreenDriver subclass that finds its widgets by
 * object name and sends mouse events to the grid's cells. Tests plant a small week into the stored
 * tables, sometimes patch cells by SQL, and then check what the grid, labels, shades and combo
 * show, and what the tables hold after exchanges, rotations, undo and redo. Further tests check
 * the layout: whole day names and course names, caption contrast, keyboard focus on opening, and
 * colour legends that name every shade. Slots go ten to a day, so slot 12 is day 2 period 2, and
 * slot 22 is day 3 period 2.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QLayout>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

#include "common/scriptedmessages.h"
#include "construct/runmodel.h"
#include "core/cellcode.h"
#include "core/days.h"
#include "results/exchangestatus.h"
#include "results/manualexchange.h"
#include "results/ui/showdatascreen.h"
#include "common/resulttables.h"
#include "common/screendriver.h"
#include "shell/ui/appearance.h"
#include "shell/ui/colourlegend.h"
#include "shell/ui/edithistory.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/timetablegrid.h"
#include "store/programvalues.h"
#include "storedschool.h"
#include "waiting/ui/waitform.h"

namespace {

using S = StoredSchool;

// The label's text stands whole inside it, laid out as the label lays it out.
bool standsWhole(const QLabel* label)
{
    // The text is measured with the label's own alignment and word wrap inside its contents
    // rectangle. It counts as whole only if the resulting bounding box lies inside that rectangle.
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return room.contains(QFontMetrics(label->font()).boundingRect(room, flags, label->text()));
}

// Shows the screen as soon as it is built, so geometry and visibility can be checked. Every helper
// reaches a widget through its object name.
class ShowData : public ScreenDriver {
public:
    ShowData() : ScreenDriver("SHOW_DATA") { screen()->show(); }

    TimetableGrid* grid() const { return get<TimetableGrid>("PIC_1"); }
    QLabel* cell(int slot) const
    {
        return get<QLabel>(QStringLiteral("CLASS_DATA_%1").arg(slot).toLatin1().constData());
    }
    QString cellText(int slot) const { return cell(slot)->text(); }
    QString label(const char* name) const { return get<QLabel>(name)->text(); }

    // The event lands at (2,2) inside the cell, with the clicked button also given as the held
    // button.
    void mouse(int slot, QEvent::Type type, Qt::MouseButton button) const
    {
        const QPointF at(2, 2);
        QMouseEvent e(type, at, cell(slot)->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(cell(slot), &e);
    }
    void doubleClick(int slot) const { mouse(slot, QEvent::MouseButtonDblClick, Qt::LeftButton); }
    void rightClick(int slot) const { mouse(slot, QEvent::MouseButtonPress, Qt::RightButton); }

    void teachers() const { get<QRadioButton>("TEACHER_CLASS_0")->click(); }
    void classes() const { get<QRadioButton>("TEACHER_CLASS_1")->click(); }
    // Picks the combo entry whose item data equals key; an unknown key gives -1 from findData, and
    // setting that index clears the choice.
    void choose(qint64 key) const
    {
        QComboBox* box = get<QComboBox>("TEACHER_CLASS_COMBO");
        box->setCurrentIndex(box->findData(key));
    }
    QVariant chosen() const { return get<QComboBox>("TEACHER_CLASS_COMBO")->currentData(); }
    TimetableGrid::Shade shade(int slot) const { return grid()->shade(slot); }
    void trigger(const char* action) const { get<QAction>(action)->trigger(); }
};

// Section 1: teacher 1 Math at 1, teacher 2 Science at 12, teacher 3 History at 22;
// section 2: an activity at 3 and teacher 1 Science at 5.
void plantWeek(RunModel& m)
{
    S::put(m, 1, 1, S::Math, 1);
    S::put(m, 2, 1, S::Science, 12);
    S::put(m, 3, 1, S::History, 22);
    S::put(m, 1, 2, S::Science, 5);
}

TEST(ShowDataScreen, TheGridTheDisplaysAndTheJumps)
{
    S s;
    s.write(plantWeek);
    // Section 2's and teacher 3's slot 3 get History with -1 in place of a number, the form this
    // file treats as an activity without a teacher.
    run(s.db, QStringLiteral("UPDATE FASEL_FINAL SET TE_3 = ? WHERE ID = 2"), {cellCode(S::History, -1)});
    run(s.db, QStringLiteral("UPDATE TEACHER_FINAL SET TE_3 = ? WHERE TEACHER_NO = 3"), {cellCode(S::History, -1)});
    // Teacher 2's TEACHER_ALL_COURSE of 9 is what T_PUT shows for teacher 2 below.
    run(s.db, QStringLiteral("UPDATE TEACHER_FINAL SET TEACHER_ALL_COURSE = 9 WHERE TEACHER_NO = 2"));
    ShowData d;

    // 5 days of 7 periods: 35 cells; period 1 stands next to the day names.
    int shown = 0;
    // The screen holds 60 cells, and only the week's 5 days of 7 periods, 35 cells, are visible.
    for (int slot = 1; slot <= 60; ++slot)
        shown += d.cell(slot)->isVisibleTo(d.screen());
    EXPECT_EQ(shown, 35);
    EXPECT_TRUE(d.get<QLabel>("CLASS_7")->isVisibleTo(d.screen()));
    EXPECT_FALSE(d.get<QLabel>("CLASS_8")->isVisibleTo(d.screen()));
    EXPECT_FALSE(d.get<QLabel>("DAY_1_6")->isVisibleTo(d.screen()));
    EXPECT_EQ(d.label("DAY_1_1"), dayNameOfNumber(1));
    // The grid runs right to left: the day name stands right of period 1, and a cell's x falls as
    // its period rises.
    const int day = d.get<QLabel>("DAY_1_1")->x();
    EXPECT_GT(day, d.cell(1)->x());
    EXPECT_GT(d.cell(1)->x(), d.cell(2)->x());
    EXPECT_GT(d.cell(6)->x(), d.cell(7)->x());

    EXPECT_EQ(d.label("COMBO_LABEL"), QStringLiteral("اختار اسم المدرس المطلوب"));
    EXPECT_FALSE(d.chosen().isValid());

    // Teacher 2 only has "-1" and "0" once its lesson is gone: an empty grid.
    run(s.db, QStringLiteral("UPDATE TEACHER_FINAL SET TE_12 = '0' WHERE TEACHER_NO = 2"));
    d.teachers();
    d.choose(2);
    // Teacher 2's only lesson, at 12, is overwritten with '0', so every shown cell is empty and
    // T_TAKE counts 0.
    for (int slot : d.grid()->shownSlots())
        EXPECT_EQ(d.cellText(slot), QString()) << slot;
    EXPECT_EQ(d.label("T_TAKE"), QStringLiteral("0"));
    EXPECT_EQ(d.label("T_PUT"), QStringLiteral("9"));

    // Teacher 3: the class of each lesson; an activity shows its own text and counts.
    d.choose(3);
    // In teacher mode a lesson shows its section's class name. The activity at 3 shows its course
    // and still counts, so T_TAKE is 2, for slots 22 and 3.
    EXPECT_EQ(d.cellText(22), QStringLiteral("الأو / 1"));
    EXPECT_EQ(d.cellText(3), S::History);
    EXPECT_EQ(d.label("T_TAKE"), QStringLiteral("2"));

    // Section 2: "**" where no lesson stands, the course where one does.
    d.classes();
    // In class mode the teacher counts T_PUT and T_TAKE are blank.
    EXPECT_EQ(d.label("T_PUT"), QString());
    EXPECT_EQ(d.label("T_TAKE"), QString());
    EXPECT_EQ(d.label("COMBO_LABEL"), QStringLiteral("اختار اسم الفصل المطلوب"));
    // Item 1 is the second section, whose entry ends with its number in brackets.
    EXPECT_EQ(d.get<QComboBox>("TEACHER_CLASS_COMBO")->itemText(1), QStringLiteral("الأول (2 )"));
    d.choose(2);
    EXPECT_EQ(d.cellText(1), QStringLiteral("**"));
    EXPECT_EQ(d.cellText(3), S::History);
    EXPECT_EQ(d.cellText(5), S::Science);
    EXPECT_FALSE(d.get<QWidget>("MOVE_3")->isVisibleTo(d.screen()));

    // No jump from "**" or from a lesson without a teacher.
    d.rightClick(1);
    d.rightClick(3);
    EXPECT_EQ(d.chosen().toInt(), 2);
    EXPECT_TRUE(d.get<QRadioButton>("TEACHER_CLASS_1")->isChecked());
    // The jump to teacher 1, and from there back to section 1.
    d.rightClick(5);
    EXPECT_TRUE(d.get<QRadioButton>("TEACHER_CLASS_0")->isChecked());
    EXPECT_EQ(d.chosen().toInt(), 1);
    EXPECT_EQ(d.cellText(5), QStringLiteral("الأو / 2"));
    d.rightClick(2);   // an empty cell
    EXPECT_EQ(d.chosen().toInt(), 1);
    // The click on teacher 1's lesson at slot 1 leads back to section 1, which shows the course
    // there.
    d.rightClick(1);
    EXPECT_TRUE(d.get<QRadioButton>("TEACHER_CLASS_1")->isChecked());
    EXPECT_EQ(d.chosen().toInt(), 1);
    EXPECT_EQ(d.cellText(1), S::Math);
}

TEST(ShowDataScreen, AnExchangeAskedCancelledConfirmedUndoneAndRedone)
{
    S s;
    s.write(plantWeek);
    const QStringList classesBefore = s.snapshot(QStringLiteral("FASEL_FINAL"), QStringLiteral("ID"));
    const QStringList teachersBefore = s.snapshot(QStringLiteral("TEACHER_FINAL"), QStringLiteral("TEACHER_NO"));
    ScriptedMessages messages;
    ShowData d;
    d.choose(1);
    EXPECT_EQ(d.label("T_TAKE"), QStringLiteral("2"));

    // Picking teacher 1's lesson at slot 1 shades 12 and 22, section 1's other lessons, as
    // exchange targets; slot 2 stays normal.
    d.doubleClick(1);
    EXPECT_EQ(d.shade(1), TimetableGrid::Shade::Picked);
    EXPECT_EQ(d.shade(12), TimetableGrid::Shade::Exchange);
    EXPECT_EQ(d.shade(22), TimetableGrid::Shade::Exchange);
    EXPECT_EQ(d.shade(2), TimetableGrid::Shade::Normal);

    // After Cancel, one question was asked, naming the other teacher and day 2 period 2. No table
    // is written and the target keeps its shade.
    messages.answer({Messages::Cancel});
    d.doubleClick(12);
    ASSERT_EQ(messages.questions.size(), 1);
    EXPECT_EQ(messages.questions[0], QStringLiteral("سيتم نقل المدرس الحالي بدل من \nباسم يوم ") + dayNameOfNumber(2)
                                         + QStringLiteral(" الحصة 2\nهل أنت متأكد من النقل"));
    EXPECT_EQ(messages.titles[0], QStringLiteral("رسالة تنبيه"));
    EXPECT_EQ(s.snapshot(QStringLiteral("FASEL_FINAL"), QStringLiteral("ID")), classesBefore);
    EXPECT_EQ(d.shade(12), TimetableGrid::Shade::Exchange);

    // After Ok, teacher 1's view shows the class at 12 and nothing at 1. T_TAKE stays 2 because a
    // lesson moved, not multiplied, and the shades are cleared.
    messages.answer({Messages::Ok});
    d.doubleClick(12);
    EXPECT_EQ(sectionFinalCell(s.db, 1, 12).toString(), cellCode(S::Math, 1));
    EXPECT_EQ(sectionFinalCell(s.db, 1, 1).toString(), cellCode(S::Science, 2));
    EXPECT_EQ(resultTableProblems(s.db), QStringList());
    EXPECT_EQ(d.cellText(12), QStringLiteral("الأو / 1"));
    EXPECT_EQ(d.cellText(1), QString());
    EXPECT_EQ(d.label("T_TAKE"), QStringLiteral("2"));
    EXPECT_EQ(d.shade(12), TimetableGrid::Shade::Normal);
    const QStringList classesAfter = s.snapshot(QStringLiteral("FASEL_FINAL"), QStringLiteral("ID"));

    // Undo restores both tables and the grid; redo then gives back the state after the exchange.
    d.trigger("UNDO");
    EXPECT_EQ(s.snapshot(QStringLiteral("FASEL_FINAL"), QStringLiteral("ID")), classesBefore);
    EXPECT_EQ(s.snapshot(QStringLiteral("TEACHER_FINAL"), QStringLiteral("TEACHER_NO")), teachersBefore);
    EXPECT_EQ(d.cellText(1), QStringLiteral("الأو / 1"));
    d.trigger("REDO");
    EXPECT_EQ(s.snapshot(QStringLiteral("FASEL_FINAL"), QStringLiteral("ID")), classesAfter);

    // A construction in another window: the undo writes nothing and says why.
    s.write(plantWeek);
    const QStringList rebuilt = s.snapshot(QStringLiteral("FASEL_FINAL"), QStringLiteral("ID"));
    d.trigger("UNDO");
    EXPECT_EQ(s.snapshot(QStringLiteral("FASEL_FINAL"), QStringLiteral("ID")), rebuilt);
    EXPECT_EQ(messages.shown.value(0), EditHistory::staleText());
}

TEST(ShowDataScreen, ARotationFromTheThreeWayList)
{
    S s;
    s.write([](RunModel& m) {
        plantWeek(m);
        // Teacher 2 is barred at slot 1, so its lesson at 12 cannot simply trade with slot 1; 12
        // is offered as a ThreeWay target while 22 stays a plain exchange.
        m.loadTeacherCell(m.teacherOfNo(2), 1, CellValue::unsuitable());   // teacher 2 barred at A
    });
    ScriptedMessages messages;
    ShowData d;
    // Ticking MOVE_3 shows the three-way panel PIC_3.
    d.get<QCheckBox>("MOVE_3")->click();
    EXPECT_TRUE(d.get<QWidget>("PIC_3")->isVisibleTo(d.screen()));
    d.choose(1);
    d.doubleClick(1);
    EXPECT_EQ(d.shade(12), TimetableGrid::Shade::ThreeWay);
    EXPECT_EQ(d.shade(22), TimetableGrid::Shade::Exchange);
    // Double clicking the ThreeWay target names teacher 2's slot in TEACHER_3_NAME. It also fills
    // TEACHER_3 with one row for the third leg, at day 3 period 2, which is slot 22.
    d.doubleClick(12);
    EXPECT_EQ(d.label("TEACHER_3_NAME"), QStringLiteral("باسم يوم ") + dayNameOfNumber(2) + QStringLiteral(" الحصة 2"));
    auto* list = d.get<QTableWidget>("TEACHER_3");
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("جميل"));
    EXPECT_EQ(list->item(0, 1)->text(), dayNameOfNumber(3));
    EXPECT_EQ(list->item(0, 2)->text(), QStringLiteral("2"));

    messages.answer({Messages::Ok});
    // Double clicking that row asks a shorter question, then rotates 1 to 12, 12 to 22 and 22 to
    // 1, and empties the list.
    emit list->cellDoubleClicked(0, 0);
    EXPECT_EQ(messages.questions.value(0), QStringLiteral("هل أنت متأكد من النقل"));
    EXPECT_EQ(sectionFinalCell(s.db, 1, 12).toString(), cellCode(S::Math, 1));
    EXPECT_EQ(sectionFinalCell(s.db, 1, 22).toString(), cellCode(S::Science, 2));
    EXPECT_EQ(sectionFinalCell(s.db, 1, 1).toString(), cellCode(S::History, 3));
    EXPECT_EQ(resultTableProblems(s.db), QStringList());
    EXPECT_EQ(list->item(0, 0), nullptr);   // the list is cleared
}

TEST(ShowDataScreen, TheTwoWayCheckAndTheConflictCheck)
{
    S s;
    s.write(plantWeek);
    ScriptedMessages messages;
    ShowData d;
    d.classes();
    d.choose(1);
    // The two-way check marks a lesson that has exchanges: slot 1 gets HasExchange and a tooltip
    // listing day 2 period 2 and day 3 period 2, the slots 12 and 22.
    d.click("CmdChkTwoMove");
    EXPECT_EQ(d.shade(1), TimetableGrid::Shade::HasExchange);
    EXPECT_EQ(d.cell(1)->toolTip(), dayNameOfNumber(2) + QStringLiteral(" حصة 2 - ") + dayNameOfNumber(3)
                                        + QStringLiteral(" حصة 2"));
    EXPECT_EQ(d.shade(2), TimetableGrid::Shade::Normal);

    d.click("CmdCheck");
    EXPECT_TRUE(messages.shown.isEmpty());
    // The first check shows no message. Teacher 2's slot 1 is then made to name section 1, which
    // teacher 1 also holds there, so the second check reports a conflict.
    run(s.db, QStringLiteral("UPDATE TEACHER_FINAL SET TE_1 = ? WHERE TEACHER_NO = 2"), {cellCode(S::Science, 1)});
    d.click("CmdCheck");
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("هناك تعارض في بعض المدرسين يرجى إعادة التفكير")});
    EXPECT_EQ(d.get<QWidget>("CmdCheck")->toolTip(), QStringLiteral("التأكد من عدم تعارض المدرسين"));
}

// The longest day name stands whole in the day column, measured in the grid's
// own font at the screen's size and at a large one; the period captions read
// clearly on the purple panel.
TEST(ShowDataScreen, TheDayNamesWholeAndThePeriodCaptionsReadable)
{
    S s;
    ShowData d;
    TimetableGrid* grid = d.grid();
    const QString thursday = QStringLiteral("الخميس");
    QLabel* header = nullptr;
    // Finds the header by its text, so the test does not depend on which day column holds that
    // name.
    for (int k = 1; k <= grid->days(); ++k)
        if (auto* l = d.get<QLabel>(QStringLiteral("DAY_1_%1").arg(k).toLatin1().constData()); l->text() == thursday)
            header = l;
    ASSERT_NE(header, nullptr);
    // Each scale sets the grid's font and activates both layouts, so widths are recomputed before
    // measuring; the header must give 4 pixels beyond the text's advance.
    for (const double scale : {1.0, 2.0}) {
        QFont font = d.screen()->font();
        font.setPointSizeF(font.pointSizeF() * scale);
        grid->setFont(font);
        d.screen()->layout()->activate();
        grid->layout()->activate();
        const QFontMetrics metrics(grid->font());
        EXPECT_GE(header->width(), metrics.horizontalAdvance(thursday) + 4) << scale;
    }

    // Contrast of the captions against the panel (relative luminance, 4.5:1
    // for body text).
    const auto luminance = [](const QColor& c) {
        // This is the WCAG relative luminance, with sRGB channels made linear and then weighted.
        // The purple panel gives about 0.0615, so white text, for example, would reach 1.05 /
        // 0.1115, about 9.4.
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    auto* caption = d.get<QLabel>("CLASS_1");
    const double text = luminance(caption->palette().color(caption->foregroundRole()));
    const double panel = luminance(QColor(128, 0, 128));
    EXPECT_GE((std::max(text, panel) + 0.05) / (std::min(text, panel) + 0.05), 4.5);
}

// The line under the grid after each step a user takes, in order, with the
// undo and redo buttons beside it.
TEST(ShowDataScreen, TheStatusLineSaysWhatEachStepDid)
{
    S s;
    s.write(plantWeek);
    run(s.db, QStringLiteral("UPDATE FASEL_FINAL SET TE_3 = ? WHERE ID = 2"), {cellCode(S::History, -1)});
    run(s.db, QStringLiteral("UPDATE TEACHER_FINAL SET TE_3 = ? WHERE TEACHER_NO = 3"), {cellCode(S::History, -1)});
    Appearance::apply();
    ScriptedMessages messages;
    ShowData d;
    // Uses the grid's own slot names, so the expected texts match the screen's wording.
    const auto name = [&d](int slot) { return d.grid()->slotName(slot); };
    const QString exchange = QStringLiteral("نقل ثنائي");
    struct Step {
        const char* what;
        std::function<void()> act;
        QString status;
        bool undo = false;
        bool redo = false;
    };
    // The steps run in order on one screen, each starting from the state the previous one left.
    // Each gives the status expected and whether the undo and redo buttons are enabled: none
    // before the exchange, undo after it, redo only after the undo, and undo again after the redo.
    const Step steps[] = {
        {"opened", [] {}, ExchangeStatus::chooseWeek()},
        {"teacher 1 chosen", [&] { d.choose(1); }, ExchangeStatus::chooseLesson()},
        {"an empty cell", [&] { d.doubleClick(2); }, ExchangeStatus::emptyCell()},
        {"a lesson with two targets", [&] { d.doubleClick(1); }, ExchangeStatus::picked(name(1), 2, 0)},
        {"a lesson with none", [&] { d.doubleClick(5); }, ExchangeStatus::noTargets(name(5), true)},
        {"the two-way check", [&] { d.click("CmdChkTwoMove"); }, ExchangeStatus::twoWayChecked(1)},
        {"\"...\" finds nothing", [&] { d.click("CmdCheck"); }, ExchangeStatus::noConflict()},
        {"picked again", [&] { d.doubleClick(1); }, ExchangeStatus::picked(name(1), 2, 0)},
        {"the question cancelled",
         [&] {
             messages.answer({Messages::Cancel});
             d.doubleClick(12);
         },
         ExchangeStatus::cancelled()},
        {"the exchange",
         [&] {
             messages.answer({Messages::Ok});
             d.doubleClick(12);
         },
         ExchangeStatus::exchanged(name(1), name(12)), true, false},
        {"undone by its button", [&] { d.click("UNDO_BUTTON"); }, ExchangeStatus::undone(exchange), false, true},
        {"redone by its button", [&] { d.click("REDO_BUTTON"); }, ExchangeStatus::redone(exchange), true, false},
        {"\"...\" finds a double booking",
         [&] {
             // Teacher 3's slot 12 now also names section 1, where teacher 1 stands again after
             // the redo, so the check finds a double booking.
             run(s.db, QStringLiteral("UPDATE TEACHER_FINAL SET TE_12 = ? WHERE TEACHER_NO = 3"), {cellCode(S::History, 1)});
             d.click("CmdCheck");
         },
         ExchangeTexts::Conflict, true, false},
        {"the section with the activity",
         [&] {
             d.classes();
             // In section 2, slot 3 holds the activity and slot 1 is free, the next two steps'
             // targets.
             d.choose(2);
         },
         ExchangeStatus::chooseLesson(), true, false},
        {"the activity", [&] { d.doubleClick(3); }, ExchangeStatus::activityFixed(name(3)), true, false},
        {"a free slot", [&] { d.doubleClick(1); }, ExchangeStatus::emptyCell(), true, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(d.label("STATUS_LINE"), step.status) << step.what;
        EXPECT_TRUE(standsWhole(d.get<QLabel>("STATUS_LINE"))) << step.what;
        EXPECT_EQ(d.get<QPushButton>("UNDO_BUTTON")->isEnabled(), step.undo) << step.what;
        EXPECT_EQ(d.get<QPushButton>("REDO_BUTTON")->isEnabled(), step.redo) << step.what;
    }
    // The cancelled and confirmed questions are recorded apart, so the conflict text is the only
    // message shown over the whole run.
    EXPECT_EQ(messages.shown, QStringList{ExchangeTexts::Conflict});
}

// Opened from the menu, the screen has the keyboard at once, so its Ctrl+Z
// and Ctrl+Y (bound to the screen and its controls) work without a click into it.
TEST(ShowDataScreen, HasTheKeyboardAsSoonAsItOpens)
{
    S s;
    s.write(plantWeek);
    ScreenDriver::registerEveryScreen();
    MainWindow window;
    window.show();
    window.activateWindow();
    QWidget* screen = window.openScreen(QStringLiteral("SHOW_DATA"));
    ASSERT_NE(screen, nullptr);
    // Processing events lets the focus given on opening take effect before it is read.
    QCoreApplication::processEvents();
    const QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && (focus == screen || screen->isAncestorOf(focus)))
        << (focus ? focus->objectName().toStdString() : "none");
    // WidgetWithChildrenShortcut fires only while focus is in the screen or one of its children,
    // which is why the focus check above matters.
    for (const char* name : {"UNDO", "REDO"}) {
        auto* action = screen->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(screen->actions().contains(action)) << name;
        EXPECT_EQ(action->shortcutContext(), Qt::WidgetWithChildrenShortcut) << name;
    }
}

// Each week grid that marks its cells in colours says beside it what every
// colour means.
TEST(ShowDataScreen, TheLegendsNameEveryColourTheirGridsUse)
{
    S s;
    using Shade = TimetableGrid::Shade;
    struct Case {
        const char* screen;
        QList<QColor> colours;
    } cases[] = {
        {"SHOW_DATA",
         {TimetableGrid::shadeColour(Shade::Normal), TimetableGrid::shadeColour(Shade::Picked),
          TimetableGrid::shadeColour(Shade::Exchange), TimetableGrid::shadeColour(Shade::ThreeWay),
          TimetableGrid::shadeColour(Shade::HasExchange)}},
        {"WAIT_FORM", {WaitForm::FreeMark, WaitForm::DutyText, WaitForm::ClashText}},
    };
    for (const Case& c : cases) {
        ScreenDriver d(c.screen);
        auto* legend = d.get<ColourLegend>("COLOUR_LEGEND");
        QList<QColor> shown;
        // Each entry adds its background and, where set, its text colour. Every colour the grid
        // can use must appear among them, and each entry's LEGEND_TEXT label must carry text.
        for (int i = 0; i < legend->entries().size(); ++i) {
            const ColourLegend::Entry& e = legend->entries()[i];
            shown << e.background;
            if (e.text.isValid())
                shown << e.text;
            EXPECT_FALSE(d.get<QLabel>(QStringLiteral("LEGEND_TEXT_%1").arg(i).toLatin1().constData())->text().isEmpty())
                << c.screen << " " << i;
        }
        for (const QColor& colour : c.colours)
            EXPECT_TRUE(shown.contains(colour)) << c.screen << " " << colour.name().toStdString();
    }
}

// Class mode in the program's own font, at the screen's own size: two-word
// course names stand whole in their cells, in the sample school's week and in
// the widest one.
TEST(ShowDataScreen, CourseNamesStandWholeInTheirCells)
{
    S s;
    // An empty write sets up the stored tables. Each week then fills all 60 slots of section 1
    // with names cycling by slot % 5, so slot 1 gets the second name and slot 5 the first.
    s.write([](RunModel&) {});
    Appearance::apply();
    const QStringList names = {QStringLiteral("لغة إنجليزية"), QStringLiteral("تربية إسلامية"),
                               QStringLiteral("اجتماعيات"), QStringLiteral("لغة عربية"), QStringLiteral("تربية فنية")};
    struct Week {
        int days;
        int periods;
    } weeks[] = {{5, 7}, {6, 8}, {6, 10}};
    for (const Week& w : weeks) {
        // The week's shape is set before the screen is built; 6 days of 10 periods uses all 60
        // slots and gives the narrowest cells.
        programValues().schoolMaxDay = w.days;
        programValues().schoolMaxClass = w.periods;
        for (int slot = 1; slot <= 60; ++slot)
            run(s.db, QStringLiteral("UPDATE FASEL_FINAL SET TE_%1 = ? WHERE ID = 1").arg(slot),
                {cellCode(names[slot % names.size()], 1)});
        ShowData d;
        d.classes();
        d.choose(1);
        d.screen()->layout()->activate();
        d.grid()->layout()->activate();
        for (int slot : d.grid()->shownSlots()) {
            QLabel* cell = d.cell(slot);
            EXPECT_TRUE(standsWhole(cell)) << w.days << "x" << w.periods << " slot " << slot << " "
                                           << cell->text().toStdString();
            // The name must fit without its font falling below 7 points.
            EXPECT_GE(cell->font().pointSizeF(), 7.0) << w.days << "x" << w.periods << " slot " << slot;
        }
    }
}

}  // namespace
