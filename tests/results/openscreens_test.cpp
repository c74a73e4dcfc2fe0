#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/resultrows.h"
#include "common/schoolfixture.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "common/shownlists.h"
#include "construct/screenwait.h"
#include "core/cellcode.h"
#include "core/slot.h"
#include "shell/changenotice.h"
#include "shell/shellactions.h"
#include "shell/ui/timetablegrid.h"
#include "storedschool.h"
#include "waiting/ui/waitform.h"
#include "waiting/waitingrosters.h"

namespace {

using S = StoredSchool;

QLabel* gridCell(const ScreenDriver& d, int slot)
{
    return d.get<QLabel>(QStringLiteral("CLASS_DATA_%1").arg(slot).toLatin1().constData());
}

void mouseAt(const ScreenDriver& d, int slot, QEvent::Type type)
{
    QLabel* cell = gridCell(d, slot);
    const QPointF at(2, 2);
    QMouseEvent e(type, at, cell->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &e);
}

void chooseItem(const ScreenDriver& d, const char* combo, qint64 key)
{
    auto* box = d.get<QComboBox>(combo);
    box->setCurrentIndex(box->findData(key));
    emit box->activated(box->currentIndex());
}

int storedDuties(Database& db)
{
    int n = 0;
    for (int slot = 1; slot <= 60; ++slot)
        n += valueOf(db, QStringLiteral("SELECT count(*) FROM WAIT_TABLE WHERE TE_%1 IS NOT NULL").arg(slot)).toInt();
    return n;
}

// Section 1: teacher 1 at 1, teacher 2 at 12, teacher 3 at 22; teacher 1 also
// at 5 in section 2.
void plantExchangeWeek(RunModel& m)
{
    S::put(m, 1, 1, S::Math, 1);
    S::put(m, 2, 1, S::Science, 12);
    S::put(m, 3, 1, S::History, 22);
    S::put(m, 1, 2, S::Science, 5);
}

// The waiting rosters open while lessons are exchanged in the results view:
// the rosters offer, store and mark duties by the timetable as it is now.
TEST(OpenScreens, WaitingRostersFollowAnExchangeInTheResultsView)
{
    S s;
    s.write(plantExchangeWeek);
    ScriptedMessages messages;
    ScreenDriver wait("WAIT_FORM");
    chooseItem(wait, "TEACHER_CLASS_COMBO", 1);
    mouseAt(wait, 12, QEvent::MouseButtonPress);   // teacher 1 stands by at 12, free then
    ASSERT_EQ(storedDuties(s.db), 1);
    chooseItem(wait, "TEACHER_CLASS_COMBO", 2);
    EXPECT_EQ(gridCell(wait, 1)->palette().color(QPalette::Window), WaitForm::FreeMark);

    // Teacher 1's lesson at 1 and teacher 2's at 12 change places.
    ScreenDriver show("SHOW_DATA");
    show.get<QComboBox>("TEACHER_CLASS_COMBO")->setCurrentIndex(0);
    mouseAt(show, 1, QEvent::MouseButtonDblClick);
    mouseAt(show, 12, QEvent::MouseButtonDblClick);
    ASSERT_EQ(sectionFinalCell(s.db, 1, 1).toString(), cellCode(S::Science, 2));

    // Teacher 2 now teaches at 1: a click there stores no duty, and says why;
    // he is no candidate there, and teacher 1's duty at 12 is a clash.
    mouseAt(wait, 1, QEvent::MouseButtonPress);
    EXPECT_EQ(storedDuties(s.db), 1);
    EXPECT_EQ(messages.shown, QStringList{WaitingRosters::noLongerFreeText()});
    const QStringList candidates = itemsOf(wait.get<QListWidget>("CANDIDATE_LIST"));
    EXPECT_FALSE(candidates.isEmpty());
    EXPECT_FALSE(candidates.join(QLatin1Char(' ')).contains(QStringLiteral("باسم")));
    EXPECT_EQ(gridCell(wait, 12)->palette().color(QPalette::WindowText), WaitForm::ClashText);

    // The exchange undone: the rosters show it as soon as they hear of it.
    show.get<QAction>("UNDO")->trigger();
    ASSERT_EQ(sectionFinalCell(s.db, 1, 1).toString(), cellCode(S::Math, 1));
    ChangeNotice::deliver();
    EXPECT_EQ(gridCell(wait, 1)->palette().color(QPalette::Window), WaitForm::FreeMark);
    EXPECT_NE(gridCell(wait, 12)->palette().color(QPalette::WindowText), WaitForm::ClashText);
    EXPECT_EQ(storedDuties(s.db), 1);
}

// "الغاء جميع البيانات المدخلة" while the rosters are open: a click on a slot
// still marked stores nothing and says so.
TEST(OpenScreens, ADropAfterAllDataWereDeletedSaysSo)
{
    S s;
    s.write(plantExchangeWeek);
    ScriptedMessages messages;
    ScreenDriver wait("WAIT_FORM");
    chooseItem(wait, "TEACHER_CLASS_COMBO", 2);
    ASSERT_FALSE(ShellActions::deleteAllEnteredData(s.db).failed());
    mouseAt(wait, 1, QEvent::MouseButtonPress);
    EXPECT_EQ(messages.shown, QStringList{rowGoneText()});
    EXPECT_EQ(valueOf(s.db, QStringLiteral("SELECT count(*) FROM WAIT_TABLE")).toInt(), 0);
    ChangeNotice::deliver();
    EXPECT_EQ(wait.get<QComboBox>("TEACHER_CLASS_COMBO")->count(), 0);
    EXPECT_EQ(gridCell(wait, 1)->text(), QString());
}

// The results view open while "تفكير" runs in the construction screen: the
// week shown is the one stored, and a double click picks the lesson as it is.
TEST(OpenScreens, TheResultsViewShowsANewConstruction)
{
    SchoolFile s;
    const int grade = s.f.grade(QStringLiteral("الأول"), 1, 7);
    const int teacher = s.f.teacher(QStringLiteral("أحمد"));
    s.f.course(grade, S::Math, 3);
    s.f.assign(teacher, grade, 1, S::Math);
    // An older timetable with a lesson no construction makes.
    ResultRows rows(s.db);
    rows.teacher(teacher, QStringLiteral("أحمد"), QStringLiteral("أحمد"));
    rows.section(1, grade, 1, QStringLiteral("الأول"), QStringLiteral("الأو / 1"));
    rows.lesson(1, teacher, S::History, 2);
    ScriptedMessages messages;
    ScreenDriver show("SHOW_DATA");
    show.get<QRadioButton>("TEACHER_CLASS_1")->click();
    show.get<QComboBox>("TEACHER_CLASS_COMBO")->setCurrentIndex(0);
    ASSERT_EQ(gridCell(show, 2)->text(), S::History);

    MakeTablesScreen make;
    ASSERT_TRUE(clickAndWait(make, "THINKING"));
    ASSERT_EQ(valueOf(s.db, QStringLiteral("SELECT count(*) FROM FASEL_FINAL WHERE TE_2 = ?"),
                      {cellCode(S::History, teacher)})
                  .toInt(),
              0);
    ChangeNotice::deliver();
    for (int slot : show.get<TimetableGrid>("PIC_1")->shownSlots()) {
        const QVariant stored = sectionFinalCell(s.db, 1, slot);
        EXPECT_EQ(gridCell(show, slot)->text(), stored.isNull() ? QStringLiteral("**") : Cell::fromValue(stored).course())
            << slot;
    }
    // A lesson now at 2 is picked; an empty slot picks nothing.
    mouseAt(show, 2, QEvent::MouseButtonDblClick);
    const bool lessonThere = !sectionFinalCell(s.db, 1, 2).isNull();
    EXPECT_EQ(show.get<TimetableGrid>("PIC_1")->shade(2) == TimetableGrid::Shade::Picked, lessonThere);
}

}  // namespace
