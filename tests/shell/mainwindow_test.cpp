/*
 * Tests the main window: its menu bar against a fixed table and against menuDefinition, its
 * caption from the install settings, the close box's question, and how screens from ScreenRegistry
 * open as fixed child windows in the MDI area. walk flattens the bar depth-first into Row values
 * with nesting levels, so the whole menu compares row by row. Tests that open screens register
 * small fake widgets first, and each test builds its window inside a TestDataFolder.
 */
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "shell/ui/mainwindow.h"
#include "shell/menudefinition.h"
#include "shell/ui/screenpattern.h"
#include "shell/ui/screenregistry.h"
#include "store/installsettings.h"

namespace {

// One flattened menu entry. hidden is the opposite of the action's visibility.
struct Row {
    int level;
    QString name;     // "-" for a separator; empty for a menu of the bar (its name is ours)
    QString caption;
    bool hidden;

    bool operator==(const Row& o) const
    {
        return level == o.level && name == o.name && caption == o.caption && hidden == o.hidden;
    }
};

// Lets gtest print a Row when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Row& r)
{
    return out << r.level << ' ' << r.name.toStdString() << " '" << r.caption.toStdString() << "'"
               << (r.hidden ? " hidden" : "");
}

// Separators get the name "-" and no caption. Bar menus get an empty name, so their object names
// are not compared.
Row rowOf(QAction* a, int level)
{
    if (a->isSeparator())
        return {level, QStringLiteral("-"), {}, !a->isVisible()};
    return {level, level == 0 ? QString() : a->objectName(), a->text(), !a->isVisible()};
}

// Each action's row comes before its submenu's rows, so the list reads the menu from top to
// bottom.
void walk(const QList<QAction*>& actions, int level, QList<Row>& rows)
{
    for (QAction* a : actions) {
        rows << rowOf(a, level);
        if (a->menu())
            walk(a->menu()->actions(), level + 1, rows);
    }
}

Row sep(int level = 1, bool hidden = false)
{
    return {level, QStringLiteral("-"), {}, hidden};
}

// The menu as the program has always shown it.
const QList<Row> expectedMenu = {
    {0, {}, QStringLiteral("ملف"), false},
    {1, QStringLiteral("DEL_ALL"), QStringLiteral("الغاء جميع البيانات المدخلة"), false},
    sep(),
    {1, QStringLiteral("PRINT_SETUP"), QStringLiteral("اعداد الطابعة"), false},
    sep(),
    {1, QStringLiteral("Mnu_End"), QStringLiteral("خروج"), false},
    {0, {}, QStringLiteral("اعداد"), false},
    {1, QStringLiteral("LABEL_FORM_MENU"), QStringLiteral("تجهيز المعلومات العامة"), false},
    {1, QStringLiteral("years_insert_menu"), QStringLiteral("تجهيز المراحل والصفوف الدراسية"), false},
    {1, QStringLiteral("COURSE_INSERT_MENU"), QStringLiteral("تجهيز المواد الدراسية"), false},
    {1, QStringLiteral("INSERT_GROUP_MENU"), QStringLiteral("تجهيز المجموعات لمواد المدرسين"), false},
    {1, QStringLiteral("INSERT_TEACHERS"), QStringLiteral("تجهيز أسماء المدرسين ونصابهم"), false},
    sep(1, true),
    {1, QStringLiteral("TIME_SETUP"), QStringLiteral("تجهيز التوقيت لمواعيد الحصص الدراسية"), true},
    {0, {}, QStringLiteral("اسناد"), false},
    {1, QStringLiteral("PUT_SCHOOL_YEAR_MENU"), QStringLiteral("اسناد الصفوف الدراسية للمدرسة"), false},
    {1, QStringLiteral("INSERT_REST"), QStringLiteral("اسناد الصفوف الدراسية لعدد الفصول"), false},
    {1, QStringLiteral("CLASS_YEAR_INSERT_MENU"), QStringLiteral("اسناد المواد للصفوف الدراسية"), false},
    {1, QStringLiteral("MAIN_CLASS_SPECIFECATION"), QStringLiteral("اسناد المواد الدراسية لعدد حصصها في الصف"), false},
    {1, QStringLiteral("COURSE_TEACHER_INSERT_MENU"), QStringLiteral("اسناد المواد الأساسية للمدرسين"), false},
    {1, QStringLiteral("NASAT_TEACHER_INSERT_MENU"), QStringLiteral("اسناد مواد النشاط للمدرسين"), false},
    {0, {}, QStringLiteral("تحديد شروط"), false},
    {1, QStringLiteral("CLASS_PUT_CHOICE_MENU"), QStringLiteral("تحديد شروط على مادة"), false},
    {1, QStringLiteral("TEACHER_CHOICE_MENU"), QStringLiteral("تحديد شروط لرغبات المدرسين"), false},
    {0, {}, QStringLiteral("تقارير وجداول"), false},
    {1, QStringLiteral("CHECK_ALL_VALUE_MENU"), QStringLiteral("فحص البيانات المدخلة"), false},
    {1, QStringLiteral("PRINT_TEACHER_COURSE"), QStringLiteral("بيانات المدرسين المدخلة"), false},
    {1, QStringLiteral("PRINT_FASEL_COURSE"), QStringLiteral("بيانات الفصول المدخلة"), false},
    {1, QStringLiteral("CHECK_PRINT_MENU"), QStringLiteral("طباعة تقرير كامل عن البيانات"), false},
    sep(),
    {1, QStringLiteral("HAND_TABLE_MENU"), QStringLiteral("جدول يدوي"), false},
    {2, QStringLiteral("HAND_TABLE_OLD"), QStringLiteral("محفوظ سابقا"), false},
    {2, QStringLiteral("HAND_TABLE_NEW"), QStringLiteral("جديد (فارغ)"), false},
    {1, QStringLiteral("WAIT_FORM_MENU"), QStringLiteral("جداول الانتظار"), false},
    {0, {}, QStringLiteral("تفكير"), false},
    {1, QStringLiteral("MAKE_TABLES_MENU"), QStringLiteral("عمل الجدول"), false},
    {0, {}, QStringLiteral("نتائج"), false},
    {1, QStringLiteral("SHOW_DATA_MENU"), QStringLiteral("عرض جداول الفصول والمدرسين"), false},
    {1, QStringLiteral("PRINT_FORM_MENU"), QStringLiteral("طباعة جداول الفصول والمدرسين والانتظار"), false},
    {1, QStringLiteral("PRINT_SCHOOL_TABLE_MENU"), QStringLiteral("طباعة معلومات جدول المدرسة "), false},
    {2, QStringLiteral("PRINT_IN_PAGE_1"), QStringLiteral("طباعة مضغوطة المدرسين فقط"), false},
    {2, QStringLiteral("PRINT_SCHOOL_TABLE_1_MENU"), QStringLiteral("طباعة مضغوطة المدرسين مع المواد"), false},
    sep(2),
    {2, QStringLiteral("PRINT_ALL_FASELS"), QStringLiteral("طباعة مفصلة لجدول الفصول"), false},
    {2, QStringLiteral("PRINT_ALL_FASELS1"), QStringLiteral("طباعة مفصلة لجدول الفصول مع المدرسين"), false},
    {1, QStringLiteral("MnuDeleteAllResults"), QStringLiteral("حذف نتائج التفكير"), false},
    {0, {}, QStringLiteral("صيانة الملفات"), false},
    {1, QStringLiteral("SAVE_LOAD_TABLE_MENU"), QStringLiteral("حفظ وتحميل جدول"), true},
    {1, QStringLiteral("SAVE_ON_DISK_MENU"), QStringLiteral("حفظ واسترجاع  نسخة"), true},
    sep(1, true),
    {1, QStringLiteral("Mnu_BackUpDatabase"), QStringLiteral("أخذ نسخة احتياطية"), false},
    {1, QStringLiteral("Mnu_RestoreDatabase"), QStringLiteral("استعادة البيانات"), false},
    sep(),
    {1, QStringLiteral("Mnu_check_Teachers"), QStringLiteral("فحص توافق البيانات"), false},
    {1, QStringLiteral("MnuMaintenance"), QStringLiteral("ضغط وإصلاح"), false},
};

TEST(MainWindow, MenuIsTheProgramsMenuAndFollowsTheTable)
{
    TestDataFolder folder;
    MainWindow window;
    QList<Row> shown;
    walk(window.menuBar()->actions(), 0, shown);
    // The sizes are asserted first so the indexed comparisons stay in range.
    ASSERT_EQ(shown.size(), expectedMenu.size());
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], expectedMenu[i]) << "row " << i;

    // Every row of the table, the bar's menus and separators with their names, is in the window.
    const QList<MenuItem>& table = menuDefinition();
    // The definition must match the shown rows in count and order, because level is compared by
    // index.
    ASSERT_EQ(table.size(), shown.size());
    for (int i = 0; i < table.size(); ++i) {
        const MenuItem& item = table[i];
        QAction* action = nullptr;
        // If several actions share a name, the last one found is the one checked.
        for (QAction* a : window.findChildren<QAction*>(item.name))
            action = a;
        ASSERT_NE(action, nullptr) << item.name.toStdString();
        EXPECT_EQ(action->text(), item.caption) << item.name.toStdString();
        EXPECT_EQ(action->isVisible(), !item.hidden) << item.name.toStdString();
        EXPECT_EQ(item.level, shown[i].level);
    }
}

TEST(MainWindow, CaptionCarriesTheTitleAndTheVersion)
{
    TestDataFolder folder;
    // Install settings are global, so they are saved here and restored at the end.
    const InstallSettings before = installSettings();
    InstallSettings s = before;
    s.title = QStringLiteral("جدول تجريبي");
    setInstallSettings(s);
    MainWindow window;
    // The title comes first, followed by the bracketed version and a trailing space.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("جدول تجريبي [ الإصدار 1.05.01 ] "));
    EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
    setInstallSettings(before);
}

TEST(MainWindow, CloseBoxAsksAndTheExitEntryDoesNot)
{
    // The close box asks and closes only on OK. Mnu_End closes without asking, even with Cancel
    // queued.
    struct Case {
        const char* how;
        int answer;
        bool closes;
        int questions;
    } cases[] = {{"close box", Messages::Cancel, false, 1}, {"close box", Messages::Ok, true, 1},
                 {"Mnu_End", Messages::Cancel, true, 0}};
    for (const Case& c : cases) {
        TestDataFolder folder;
        ScriptedMessages messages;
        messages.answer({c.answer});
        MainWindow window;
        ASSERT_TRUE(window.load());
        window.show();
        if (QLatin1String(c.how) == QLatin1String("Mnu_End"))
            window.findChild<QAction*>(QStringLiteral("Mnu_End"))->trigger();
        else
            window.close();
        EXPECT_EQ(window.isVisible(), !c.closes) << c.how << " " << c.answer;
        ASSERT_EQ(messages.questions.size(), c.questions) << c.how;
        if (c.questions) {
            // The question and its title are checked against fixed texts.
            EXPECT_EQ(messages.questions[0], QStringLiteral("هل تريد الخروج فعلا من البرنامج"));
            EXPECT_EQ(messages.titles[0], QStringLiteral("رسالة تنبيه"));
        }
    }
}

// The fixed 300 by 200 size lets the test check that the child window keeps the screen's size.
QWidget* fakeScreen()
{
    auto* w = new QWidget;
    w->setFixedSize(300, 200);
    return w;
}

TEST(MainWindow, ScreensOpenOnceAsFixedChildWindowsCentredAtTheTop)
{
    ScreenRegistry::add(QStringLiteral("TEST_SCREEN"), fakeScreen);
    TestDataFolder folder;
    MainWindow window;
    window.resize(1000, 700);
    window.show();

    // openScreen names the widget after its registry key. A second call returns the same widget
    // without adding a child window.
    QWidget* first = window.openScreen(QStringLiteral("TEST_SCREEN"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("TEST_SCREEN"));
    EXPECT_EQ(window.openScreen(QStringLiteral("TEST_SCREEN")), first);
    ASSERT_EQ(window.mdiArea()->subWindowList().size(), 1);

    QMdiSubWindow* sub = window.openSubWindow(QStringLiteral("TEST_SCREEN"));
    ASSERT_NE(sub, nullptr);
    // Equal minimum and maximum sizes keep the child window from being resized.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_EQ(first->size(), QSize(300, 200));
    // The child window sits one pixel from the top, centred within a pixel on the MDI viewport.
    EXPECT_EQ(sub->y(), 1);
    EXPECT_LE(std::abs(sub->x() + sub->width() / 2 - window.mdiArea()->viewport()->width() / 2), 1);
    EXPECT_FALSE(sub->windowIcon().isNull());

    // A screen that closes itself is gone; the next choice opens a new one.
    first->close();
    // close posts a deferred delete. The second pass handles deletes posted while the first events
    // ran, so the child window is gone before the next lookup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.openSubWindow(QStringLiteral("TEST_SCREEN")), nullptr);
    EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
    EXPECT_NE(window.openScreen(QStringLiteral("TEST_SCREEN")), nullptr);

    // A screen nobody registered opens nothing.
    EXPECT_EQ(window.openScreen(QStringLiteral("NO_SUCH_SCREEN")), nullptr);
    // The one child window left is the screen reopened above.
    EXPECT_EQ(window.mdiArea()->subWindowList().size(), 1);
}

// A screen left by its buttons only gets a child window without a close box.
TEST(MainWindow, AScreenWithoutACloseBoxGetsNone)
{
    // A ScreenPattern that turns its close box off.
    struct NoCloseBox : ScreenPattern {
        NoCloseBox() : ScreenPattern(QStringLiteral("TEST_NO_CLOSE_BOX"), QStringLiteral("x"), 3000) { setCloseBox(false); }
    };
    ScreenRegistry::add(QStringLiteral("TEST_NO_CLOSE_BOX"), [] { return new NoCloseBox; });
    ScreenRegistry::add(QStringLiteral("TEST_SCREEN"), fakeScreen);
    TestDataFolder folder;
    MainWindow window;
    window.show();
    ASSERT_NE(window.openScreen(QStringLiteral("TEST_NO_CLOSE_BOX")), nullptr);
    ASSERT_NE(window.openScreen(QStringLiteral("TEST_SCREEN")), nullptr);
    EXPECT_FALSE(window.openSubWindow(QStringLiteral("TEST_NO_CLOSE_BOX"))->windowFlags() & Qt::WindowCloseButtonHint);
    // The registered plain widget is the contrast: it keeps its close box.
    EXPECT_TRUE(window.openSubWindow(QStringLiteral("TEST_SCREEN"))->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(MainWindow, HiddenBellTimesEntryIsReachedByItsShortcut)
{
    ScreenRegistry::add(QStringLiteral("TIME_SETUP_FORM"), fakeScreen);
    TestDataFolder folder;
    MainWindow window;
    window.show();
    QAction* shortcut = window.findChild<QAction*>(QStringLiteral("TIME_SETUP_SHORTCUT"));
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->shortcut(), QKeySequence(TimeSetupShortcut));
    // The menu table above hides TIME_SETUP, so the shortcut lives on the window itself and stays
    // enabled and visible.
    EXPECT_TRUE(window.actions().contains(shortcut));
    EXPECT_TRUE(shortcut->isEnabled() && shortcut->isVisible());
    shortcut->trigger();
    EXPECT_NE(window.openSubWindow(QStringLiteral("TIME_SETUP_FORM")), nullptr);
}

}  // namespace
