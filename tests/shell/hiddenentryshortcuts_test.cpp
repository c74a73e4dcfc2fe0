/*
 * Checks that the two hidden saved-timetable entries have shortcut actions in the main window,
 * with the key sequences the menu definition gives, and that triggering each one opens its screen
 * as a child window. Each screen is registered first as a plain QLabel.
 */
#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "shell/menudefinition.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/screenregistry.h"

namespace {

struct HiddenEntry {
    const char* shortcutName;
    // Points at the menu definition's own shortcut string, so the comparison uses the same value.
    const QString* keys;
    const char* screen;
};

TEST(MainWindow, HiddenSavedTimetableEntriesAreReachedByTheirShortcuts)
{
    const HiddenEntry entries[] = {{"SAVE_LOAD_TABLE_MENU_SHORTCUT", &SaveTableShortcut, "Save_Table"},
                                   {"SAVE_ON_DISK_MENU_SHORTCUT", &SaveOnDiskShortcut, "SAVE_ON_DISK"}};
    TestDataFolder folder;
    for (const HiddenEntry& e : entries)
        ScreenRegistry::add(QString::fromLatin1(e.screen), [] { return new QLabel; });
    MainWindow window;
    window.show();
    for (const HiddenEntry& e : entries) {
        QAction* shortcut = window.findChild<QAction*>(QString::fromLatin1(e.shortcutName));
        ASSERT_NE(shortcut, nullptr) << e.shortcutName;
        EXPECT_EQ(shortcut->shortcut(), QKeySequence(*e.keys));
        shortcut->trigger();
        EXPECT_NE(window.openSubWindow(QString::fromLatin1(e.screen)), nullptr) << e.screen;
    }
}

}  // namespace
