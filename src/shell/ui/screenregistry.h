#pragma once

#include <QString>
#include <functional>

class QWidget;

// Screens register here under their screen name (the objectName the screen
// carries, e.g. "LABEL_FORM"); the main window's menu opens them by that name.
using ScreenFactory = std::function<QWidget*()>;

namespace ScreenRegistry {
void add(const QString& screenName, ScreenFactory factory);
bool has(const QString& screenName);
// A new instance of the screen, or nullptr when none is registered yet.
QWidget* create(const QString& screenName);
}  // namespace ScreenRegistry

// Each subsystem registers its own screens; the program calls them all at start.
void registerSetupScreens();
void registerAssignScreens();
void registerConstructScreens();
void registerResultsScreens();
void registerManualScreens();
void registerPrintScreens();
void registerWaitingScreens();
void registerCheckScreens();
void registerMaintenanceScreens();
