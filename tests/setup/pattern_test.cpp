#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "screendriver.h"
#include "shell/ui/countgrid.h"
#include "shell/ui/countgridmode.h"
#include "shell/ui/keyedlist.h"
#include "shell/ui/screenpattern.h"

namespace {

TEST(ScreenPattern, EveryScreenIsAFixedRightToLeftWindowOfItsWidth)
{
    TestDataFolder folder;
    struct Case {
        const char* name;
        const char* caption;
        int twips;
    } cases[] = {
        {"LABEL_FORM", "تجهيز المعلومات العامة", 5850},
        {"YEARS_INSERT", "تجهيز المراحل والصفوف الدراسية", 6480},
        {"COURSE_INSERT", "تجهيز المواد الدراسية", 5055},
        {"INSERT_GROUP", "تجهيز المجموعات لمواد المدرسين", 5055},
        {"TEACHERS", "تجهيز أسماء المدرسين ونصابهم", 6510},
        {"TIME_SETUP_FORM", "تجهيز التوقيت لمواعيد الحصص الدراسية", 6000},
        {"PUT_SCHOOL_YEAR", "اسناد الصفوف الدراسية للمدرسة", 6840},
        {"REST", "اسناد الصفوف الدراسية لعدد الفصول", 6405},
        {"CLASS_YEAR_INSERT", "اسناد المواد للصفوف الدراسية", 6810},
        {"CLASS_MAIN_SPE", "اسناد المواد الدراسية لعدد حصصها في الصف", 8295},
        {"COURSE_TEACHER_INSERT", "اسناد المواد الأساسية للمدرسين", 12000},
        {"NASAT_TEACHER_INSERT", "اسناد مواد النشاط للمدرسين", 7050},
        {"CLASS_PUT_CHOICE", "تحديد شروط على مادة", 11000},
        {"TEACHER_CHOICE", "تحديد شروط لرغبات المدرسين", 9000},
    };
    for (const Case& c : cases) {
        ScreenDriver d(c.name);
        QWidget* s = d.screen();
        EXPECT_EQ(s->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(s->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(s->layoutDirection(), Qt::RightToLeft) << c.name;
        EXPECT_EQ(s->width(), c.twips / 15) << c.name;
        EXPECT_EQ(s->minimumSize(), s->maximumSize()) << c.name;
        EXPECT_GE(s->height(), s->sizeHint().height()) << c.name;
    }
}

TEST(ScreenPattern, EnterExecutesAndEscLeavesThroughTheChildWindow)
{
    TestDataFolder folder;
    ScriptedMessages answers;
    answers.answer({Messages::Cancel});
    QMdiArea area;
    ScreenDriver d("COURSE_INSERT");
    QWidget* screen = d.screen();
    QMdiSubWindow* frame = area.addSubWindow(screen);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    area.show();
    frame->show();

    d.type("COURSE_NAME", QStringLiteral("لغة عربية"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d.get("COURSE_NAME"), &enter);
    EXPECT_EQ(valueOf(folder.main(), QStringLiteral("SELECT count(*) FROM COURSE")).toInt(), 1);

    // The flag is set by hand here: the question comes once, and Cancel still leaves.
    static_cast<ScreenPattern*>(screen)->setChanged();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d.get("COURSE_NAME"), &escape);
    EXPECT_EQ(answers.questions, QStringList{ScreenPattern::changedQuestion()});
    EXPECT_EQ(answers.titles, QStringList{QStringLiteral("رسالة تنبيه")});
    EXPECT_FALSE(frame->isVisible());
    area.removeSubWindow(frame);
    screen->setParent(nullptr);
}

TEST(KeyedList, ItemsKeepTheirKeysAndRemovalLeavesNoChoice)
{
    KeyedList list;
    list.addKeyed(QStringLiteral("أ"), 10);
    list.addKeyed(QStringLiteral("ب"), 20);
    list.addKeyed(QStringLiteral("ج"), 30);
    list.selectRow(2);
    list.moveUp(2);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(list.selectedKey(), 30);
    EXPECT_EQ(list.keyAt(2), 20);
    list.removeRow(1);
    EXPECT_FALSE(list.hasSelection());
    EXPECT_EQ(list.rowOfKey(20), 1);
}

class CountGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setColumns({CountGrid::Column::fixed(), CountGrid::Column::count(), CountGrid::Column::count(2, false),
                         CountGrid::Column::yesNo(),
                         CountGrid::Column::toggle(QStringLiteral("لا"), QStringLiteral("نعم "))});
        grid.setRowCount(1);
        grid.setModeBox(&mode);
        grid.setLockedText(QStringLiteral("**"));
        connect();
    }
    void connect()
    {
        QObject::connect(&grid, &CountGrid::edited, [this](int, int, int delta) {
            ++edits;
            lastDelta = delta;
        });
    }
    void space(int col)
    {
        grid.setCurrentCell(0, col);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(&grid, &press);
    }

    CountGridMode mode;
    CountGrid grid;
    int edits = 0;
    int lastDelta = 0;
};

TEST_F(CountGridTest, SpaceBarStepsAndTogglesByTheColumnsRules)
{
    struct Case {
        int col;
        bool adds;
        const char* before;
        const char* after;
        int delta;
    } cases[] = {
        {1, true, "3", "4", 1},         {1, false, "3", "2", -1},     {1, false, "0", "0", 0},
        {1, false, "x", "0", 0},        {3, true, "نعم", "لا", 0},    {3, true, "لا", "نعم", 0},
        {3, true, "؟", "نعم", 0},       {4, true, "لا", "نعم ", 0},   {4, true, "نعم ", "لا", 0},
        {0, true, "الأول", "الأول", 0}, {1, true, "**", "**", 0},     {1, true, "", "", 0},
        {2, true, "4", "4", 0},  // this column ignores the space bar
    };
    for (const Case& c : cases) {
        mode.setChecked(c.adds);
        grid.setCellText(0, c.col, QString::fromUtf8(c.before));
        lastDelta = 0;
        space(c.col);
        EXPECT_EQ(grid.cellText(0, c.col), QString::fromUtf8(c.after)) << c.col << " " << c.before;
        EXPECT_EQ(lastDelta, c.delta) << c.col << " " << c.before;
    }
    mode.setChecked(false);
    EXPECT_EQ(mode.text(), QStringLiteral("طرح"));
    mode.setChecked(true);
    EXPECT_EQ(mode.text(), QStringLiteral("جمع"));
}

TEST_F(CountGridTest, AClickStepsByTheColumnsStepNeverBelowZero)
{
    grid.resize(600, 200);
    grid.show();
    mode.setChecked(false);
    grid.setCellText(0, 2, QStringLiteral("1"));
    const QPoint centre = grid.visualItemRect(grid.item(0, 2)).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, grid.viewport()->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, grid.viewport()->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &press);
    QApplication::sendEvent(grid.viewport(), &release);
    EXPECT_EQ(grid.cellText(0, 2), QStringLiteral("0"));
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(CountGrid::steppedCount(5, true, 2), 7);
}

TEST_F(CountGridTest, RowKeysMoveWithTheirRows)
{
    grid.setRowCount(3);
    for (int r = 0; r < 3; ++r)
        grid.setRowKey(r, 10 * (r + 1));
    grid.removeRow(0);
    grid.insertRow(0);
    EXPECT_EQ(grid.rowKey(0), -1);
    EXPECT_EQ(grid.rowOfKey(30), 2);
    EXPECT_EQ(grid.rowOfKey(10), -1);
}

}  // namespace
