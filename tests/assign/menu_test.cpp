/*
 * Goes through the menu definition and triggers each screen entry under the ASSIGN_MENU and
 * CONDITIONS_MENU top-level menus in a shown MainWindow. For each one it checks the child window
 * that opens: its widget's object name, its caption and its close box.
 */
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "shell/menudefinition.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/screenregistry.h"

namespace {

// Every entry of "اسناد" and "تحديد شروط" opens its screen in a child window
// captioned as the entry; only REST's child window has no close box.
TEST(AssignMenu, EveryEntryOpensItsScreen)
{
    registerAssignScreens();
    TestDataFolder folder;
    ScriptedMessages messages;
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    int opened = 0;
    bool inAssignMenus = false;
    for (const MenuItem& item : menuDefinition()) {
        // A level-0 item starts a top-level menu, so the flag holds for all entries up to the next
        // one.
        if (item.level == 0)
            inAssignMenus = item.name == QLatin1String("ASSIGN_MENU") || item.name == QLatin1String("CONDITIONS_MENU");
        if (!inAssignMenus || item.kind != MenuItem::Kind::Screen)
            continue;
        auto* action = window.findChild<QAction*>(item.name);
        ASSERT_NE(action, nullptr) << item.name.toStdString();
        action->trigger();
        QMdiSubWindow* sub = window.openSubWindow(item.target);
        ASSERT_NE(sub, nullptr) << item.target.toStdString();
        EXPECT_EQ(sub->widget()->objectName(), item.target);
        EXPECT_EQ(sub->widget()->windowTitle(), item.caption);
        // REST is the one target whose child window must lack the close button hint.
        EXPECT_EQ(bool(sub->windowFlags() & Qt::WindowCloseButtonHint), item.target != QLatin1String("REST"))
            << item.target.toStdString();
        ++opened;
    }
    // Eight screen entries were found, each left open in its own child window.
    EXPECT_EQ(opened, 8);
    EXPECT_EQ(window.mdiArea()->subWindowList().size(), 8);
    EXPECT_TRUE(messages.shown.isEmpty());
}

}  // namespace
