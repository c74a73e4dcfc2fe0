/*
 * Drives the check screen registered as CHECK_ALL_VALUE and the helpers that summarise its
 * findings. Tests press the screen's buttons by object name and compare the LIST_MSG list with
 * what checkEnteredData and the checkFinding helpers compute from the same file. They also check
 * the saved text file, the printed ERROR_MSG rows, and that an open screen makes teacher
 * renumbering wait. ScriptedMessages records the questions and messages shown and supplies
 * answers. setErrorListPrinter controls whether printing is possible, so each test that installs a
 * printer removes it again.
 */
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "check/checksummary.h"
#include "check/entereddatacheck.h"
#include "check/teacherrenumbering.h"
#include "check/ui/checkallvalue.h"
#include "common/scriptedmessages.h"
#include "common/schoolfixture.h"
#include "shell/menuactions.h"
#include "shell/ui/screenregistry.h"
#include "store/datafiles.h"

namespace {

std::unique_ptr<QWidget> checkScreen()
{
    // The function-local static registers the check screens once, however many tests call this.
    static const bool registered = [] {
        registerCheckScreens();
        return true;
    }();
    (void)registered;
    // The caller owns the new screen; destroying it closes the screen.
    return std::unique_ptr<QWidget>(ScreenRegistry::create(QStringLiteral("CHECK_ALL_VALUE")));
}

QStringList listed(QWidget* w)
{
    auto* list = w->findChild<QListWidget*>(QStringLiteral("LIST_MSG"));
    QStringList out;
    // Returns an empty list when the screen has no LIST_MSG widget.
    for (int i = 0; list && i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QPushButton* button(QWidget* w, const char* name)
{
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
    // A missing button is recorded as a test failure, but the null pointer is still returned.
    EXPECT_NE(b, nullptr) << name;
    return b;
}

TEST(CheckAllValueScreen, ListsTheFindingsSavesAndPrintsThem)
{
    SchoolFile file;
    file.f.grade(QStringLiteral("الأول"), 1, 7);
    ScriptedMessages m;
    // With no printer installed, the check must leave the print button hidden.
    setErrorListPrinter({});
    auto w = checkScreen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("CHECK_ALL_VALUE"));
    button(w.get(), "Command1")->click();
    QStringList expected;
    // The same check is run directly on the same file to get the exact lines the screen should
    // list.
    ASSERT_FALSE(checkEnteredData(file.db, expected).failed());
    ASSERT_GT(checkFindingCount(expected), 0);
    // The findings, then the line that counts them.
    expected << checkFindingsText(expected);
    EXPECT_EQ(listed(w.get()), expected);
    // Only the closing count line is shown as a message, not each finding.
    EXPECT_EQ(m.shown, QStringList{expected.last()});
    // No report routine yet: the print button stays hidden.
    EXPECT_FALSE(button(w.get(), "PRINT_C")->isVisibleTo(w.get()));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("قائمة.txt"));
    // The picker replaces the save dialog with a fixed path whose name is not ASCII.
    CheckAllValue::setSavePathPicker([&](QWidget*) { return path; });
    button(w.get(), "SAVE_LIST")->click();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved file is UTF-8 with one listed line per row and a newline after the last row.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));

    int printed = 0;
    setErrorListPrinter([&] { ++printed; });
    // The check runs again after a printer is installed, because the print button's visibility is
    // decided when a check runs.
    button(w.get(), "Command1")->click();
    ASSERT_TRUE(button(w.get(), "PRINT_C")->isVisibleTo(w.get()));
    button(w.get(), "PRINT_C")->click();
    EXPECT_EQ(printed, 1);
    Database print;
    ASSERT_FALSE(openDataFile(print, FileName::Print).failed());
    // The print file holds one ERROR_MSG row for each listed line, including the count line.
    EXPECT_EQ(print.scalar(QStringLiteral("SELECT count(*) FROM ERROR_MSG")).toInt(), expected.size());
    // Removes the printer so that later tests again start with none.
    setErrorListPrinter({});
}

TEST(CheckAllValueScreen, HoldsTheMainFileSoRenumberingWaits)
{
    SchoolFile file;
    file.f.exec(QStringLiteral("INSERT INTO TEACHERS (TEACHER_NO, TEACHER_NAME) VALUES (5, 'أ')"));
    // Closing the fixture's connection means that only the check screen still holds the main file.
    file.db.close();
    ScriptedMessages m;
    auto w = checkScreen();
    m.answer({Messages::Ok});
    ASSERT_TRUE(MenuActions::run(QStringLiteral("Mnu_check_Teachers")));
    EXPECT_EQ(m.questions, QStringList{renumberQuestion()});
    // While the screen is open, the renumbering answered with Ok only reports that the file is in
    // use.
    EXPECT_EQ(m.shown, QStringList{renumberInUseText()});
    w.reset();
    m.answer({Messages::Ok});
    ASSERT_TRUE(MenuActions::run(QStringLiteral("Mnu_check_Teachers")));
    // Entry 0 of shown is the earlier in-use message, so the done text is expected at entry 1.
    EXPECT_EQ(m.shown.value(1), renumberDoneText());
    Database db;
    ASSERT_FALSE(openMainFile(db).failed());
    // The single teacher, number 5, is renumbered to 1.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT TEACHER_NO FROM TEACHERS")).toInt(), 1);
}

TEST(CheckSummary, CountsTheFindingsAndEndsOnThemOrOnSuccess)
{
    const QString sep = checkSeparator();
    const QString finding = QStringLiteral("المادة  ( علوم ) للمرحلة ( أول ) لم يتم اسنادها الى أي مدرس");
    const QString counted = QStringLiteral("انتهى الفحص، عدد الملاحظات التي وجدها: %1، يرجى مراجعتها قبل عمل الجدول");
    struct Case {
        QStringList lines;
        int count;
        QString end;
    } cases[] = {
        {{}, 0, checkDoneText()},
        {QStringList(6, sep), 0, checkDoneText()},
        {{finding, sep, sep}, 1, counted.arg(1)},
        {{sep, finding, finding, sep, finding, sep}, 3, counted.arg(3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkFindingCount(c.lines), c.count) << c.lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(checkEndText(c.lines), c.end) << c.count;
        // The findings text is empty exactly when there are no findings.
        EXPECT_EQ(checkFindingsText(c.lines).isEmpty(), c.count == 0) << c.count;
    }
}

// A clean check ends on the success line; one with findings never does: its
// list ends with how many there are, and that is what it says.
TEST(CheckAllValueScreen, ARunEndsOnItsFindingsOrOnSuccess)
{
    struct Case {
        const char* what;
        bool withFindings;
    } cases[] = {{"an empty school", false}, {"a grade without teachers", true}};
    for (const Case& c : cases) {
        SchoolFile file;
        if (c.withFindings)
            file.f.grade(QStringLiteral("الأول"), 1, 7);
        ScriptedMessages m;
        auto w = checkScreen();
        button(w.get(), "Command1")->click();
        const QStringList lines = listed(w.get());
        ASSERT_FALSE(lines.isEmpty()) << c.what;
        if (c.withFindings) {
            // The last line is the count line itself, so it is left out when findings are counted.
            const int count = checkFindingCount(lines.mid(0, lines.size() - 1));
            EXPECT_GT(count, 0) << c.what;
            EXPECT_EQ(lines.last(), checkFindingsText(lines.mid(0, lines.size() - 1))) << c.what;
            EXPECT_TRUE(lines.last().contains(QString::number(count))) << c.what;
            EXPECT_EQ(m.shown, QStringList{lines.last()}) << c.what;
        } else {
            // A clean run lists only six separators.
            EXPECT_EQ(lines, QStringList(6, checkSeparator())) << c.what;
            EXPECT_EQ(m.shown, QStringList{checkDoneText()}) << c.what;
        }
    }
}

// Findings wider than the window wrap at word breaks: each line is read whole
// inside the list, nothing is cut at its edge and nothing scrolls sideways.
TEST(CheckAllValueScreen, LongFindingsWrapAndAreReadWhole)
{
    SchoolFile file;
    const int y = file.f.grade(QStringLiteral("الصف الأول المتوسط"), 1, 7);
    const QString course = QStringLiteral("التربية الإسلامية والدراسات القرآنية");
    file.f.course(y, course, 40);
    // 40 periods against 35 free slots: finding (1) of the teacher's check, a long line.
    file.f.assign(file.f.teacher(QStringLiteral("عبد الرحمن بن محمد بن عبد العزيز آل سليمان")), y, 1, course);
    ScriptedMessages m;
    auto w = checkScreen();
    w->show();
    button(w.get(), "Command1")->click();
    // Lets the shown widget lay out its items before their rectangles are measured.
    QApplication::processEvents();
    auto* list = w->findChild<QListWidget*>(QStringLiteral("LIST_MSG"));
    ASSERT_NE(list, nullptr);
    const int room = list->viewport()->width();
    bool wrapped = false;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const QRect shown = list->visualItemRect(item);
        const QFontMetrics metrics(item->font());
        // The height bound of 100000 is only an upper limit, so the measured rectangle is the
        // height the text needs when wrapped to the item's width.
        const QRect needed = metrics.boundingRect(QRect(0, 0, shown.width(), 100000), Qt::TextWordWrap, item->text());
        EXPECT_LE(shown.right(), room) << i;
        EXPECT_LE(needed.width(), shown.width()) << i << item->text().toStdString();
        EXPECT_GE(shown.height(), needed.height()) << i << item->text().toStdString();
        // At least one item must be wider than the viewport without wrapping; otherwise the test
        // would not show that wrapping happens.
        wrapped = wrapped || metrics.horizontalAdvance(item->text()) > room;
    }
    EXPECT_TRUE(wrapped) << "no finding was wider than the list";
    // A maximum of 0 means the list cannot scroll sideways.
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
