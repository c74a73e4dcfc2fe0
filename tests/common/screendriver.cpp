#include "common/screendriver.h"

#include "shell/ui/screenregistry.h"

void ScreenDriver::registerEveryScreen()
{
    static const bool registered = [] {
        // One line per subsystem with screens (registerAssignScreens() and
        // the others join as their screens are built).
        registerSetupScreens();
        registerAssignScreens();
        registerConstructScreens();
        registerResultsScreens();
        registerManualScreens();
        registerPrintScreens();
        registerWaitingScreens();
        registerCheckScreens();
        registerMaintenanceScreens();
        return true;
    }();
    (void)registered;
}

ScreenDriver::ScreenDriver(const char* screenName)
{
    registerEveryScreen();
    m_screen.reset(ScreenRegistry::create(QString::fromLatin1(screenName)));
    EXPECT_NE(m_screen, nullptr) << screenName;
}
