/*
 * Registers the manual timetable screen under the HAND_TABLE key.
 */
#include "manual/ui/handtablescreen.h"
#include "shell/ui/screenregistry.h"

void registerManualScreens()
{
    ScreenRegistry::add(QStringLiteral("HAND_TABLE"), [] { return new HandTableScreen; });
}
