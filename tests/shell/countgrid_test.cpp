/*
 * Tests CountGrid, a table whose cells step counts or swap two captions on a space bar or a click.
 * A CountGridMode box decides whether counts go up or down. The fixture builds one row of five
 * columns: fixed, count, a step-2 count that ignores the space bar, yes-no, and a toggle with its
 * own captions. It also counts edited signals and keeps the last delta.
 */
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "shell/ui/appearance.h"
#include "shell/ui/countgrid.h"
#include "shell/ui/countgridmode.h"
#include "shell/ui/screenpattern.h"

namespace {

class CountGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setColumns({CountGrid::Column::fixed(), CountGrid::Column::count(), CountGrid::Column::count(2, false),
                         CountGrid::Column::yesNo(),
                         CountGrid::Column::toggle(QStringLiteral("لا"), QStringLiteral("نعم "))});
        grid.setRowCount(1);
        grid.setModeBox(&mode);
        // Cells holding this locked text stay as they are, as the "**" case shows.
        grid.setLockedText(QStringLiteral("**"));
        connect();
    }
    void connect()
    {
        // Toggles and steps that change nothing report a delta of 0.
        QObject::connect(&grid, &CountGrid::edited, [this](int, int, int delta) {
            ++edits;
            lastDelta = delta;
        });
    }
    void space(int col)
    {
        // The cell is made current first, then the space press goes to the grid.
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
    // Worked rows: 3 becomes 4 when adding and 2 when subtracting. 0 stays 0 when subtracting.
    // Non-numeric text becomes 0. The yes-no column swaps its captions and turns the unknown mark
    // into the yes caption. The fixed column and empty or locked cells are left alone.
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
        // The reset makes a case that emits nothing read 0, not the previous case's delta.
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
    // The grid is sized and shown so visualItemRect gives a real spot for the mouse events.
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
    // Subtracting the step of 2 from 1 stops at 0. In the adding direction, 5 plus 2 gives 7.
    EXPECT_EQ(grid.cellText(0, 2), QStringLiteral("0"));
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(CountGrid::steppedCount(5, true, 2), 7);
}

TEST_F(CountGridTest, RowKeysMoveWithTheirRows)
{
    // Keys 10, 20 and 30 go on rows 0 to 2. Removing row 0 moves 20 and 30 up, and the inserted
    // row 0 has no key (-1). That leaves 30 on row 2 and 10 nowhere.
    grid.setRowCount(3);
    for (int r = 0; r < 3; ++r)
        grid.setRowKey(r, 10 * (r + 1));
    grid.removeRow(0);
    grid.insertRow(0);
    EXPECT_EQ(grid.rowKey(0), -1);
    EXPECT_EQ(grid.rowOfKey(30), 2);
    EXPECT_EQ(grid.rowOfKey(10), -1);
}

// Clicks as fast as a double click: the second one counts too, and the
// grid still announces the double click to the screens that act on it.
TEST_F(CountGridTest, EveryClickOfAQuickPairSteps)
{
    grid.resize(600, 200);
    grid.show();
    int doubleClicks = 0;
    QObject::connect(&grid, &QTableWidget::cellDoubleClicked, [&doubleClicks] { ++doubleClicks; });
    grid.setCellText(0, 1, QStringLiteral("0"));
    grid.setCellText(0, 3, QStringLiteral("نعم"));
    for (int col : {1, 3}) {
        const QPoint centre = grid.visualItemRect(grid.item(0, col)).center();
        const QPoint global = grid.viewport()->mapToGlobal(centre);
        // These events follow the order of a real double click. Per column, the count goes from 0
        // to 2 and the yes-no cell flips twice, which makes four edits while cellDoubleClicked
        // still fires once.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, centre, global, Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid.viewport(), &event);
        }
    }
    EXPECT_EQ(grid.cellText(0, 1), QStringLiteral("2"));
    EXPECT_EQ(grid.cellText(0, 3), QStringLiteral("نعم"));  // toggled twice
    EXPECT_EQ(edits, 4);
    EXPECT_EQ(doubleClicks, 2);
}

// The program's Arabic font has glyphs far wider than a count column; the
// columns still keep the widths the screens give them.
TEST_F(CountGridTest, NarrowColumnsKeepTheirWidthsInTheProgramsFont)
{
    QFont font = grid.font();
    // If Appearance offers no Arabic family, the default family is kept and only the size changes.
    if (const QString family = Appearance::arabicFontFamily(); !family.isEmpty())
        font.setFamilies({family});
    font.setPointSizeF(10);
    grid.setFont(font);
    for (int c = 0; c < grid.columnCount(); ++c)
        grid.setColumnWidthTwips(c, 700);
    // Each column's width of 700 twips must convert through ScreenPattern::pixels whatever the
    // glyph widths are.
    for (int c = 0; c < grid.columnCount(); ++c)
        EXPECT_EQ(grid.columnWidth(c), ScreenPattern::pixels(700)) << c;
}

}  // namespace
