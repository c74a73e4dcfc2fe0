#pragma once

#include <QList>
#include <QString>

// One row of the main window's menu, in the order the menu shows them.
struct MenuItem {
    enum class Kind {
        Menu,         // a menu of the bar (level 0) or a submenu (level 1)
        Separator,
        Screen,       // opens the screen `target` as a child window
        ModalScreen,  // opens the screen `target` as a modal window
        Shell,        // an action of the main window itself
        Outside,      // a routine another subsystem registers under `name` (MenuActions)
    };

    int level;        // 0 = menu of the bar, 1 = its entry, 2 = entry of a submenu
    Kind kind;
    QString name;     // the objectName: the control's name (menus and separators carry names of ours)
    QString caption;
    bool hidden = false;
    QString target;   // the screen a Screen, ModalScreen or Shell entry opens
};

// The whole menu of the main window APP_FORM.
const QList<MenuItem>& menuDefinition();

// The entry of that name; nullptr when there is none.
const MenuItem* findMenuItem(const QString& name);

// The keyboard shortcut that reaches the hidden bell-times entry TIME_SETUP.
inline const QString TimeSetupShortcut = QStringLiteral("Ctrl+Shift+T");
// The shortcuts that reach the hidden saved-timetable entries.
inline const QString SaveTableShortcut = QStringLiteral("Ctrl+Shift+S");
inline const QString SaveOnDiskShortcut = QStringLiteral("Ctrl+Shift+D");
