/*
 * Registers SHOW_DATA with the screen registry, whose factory builds a fresh ShowDataScreen.
 */
#include "results/ui/showdatascreen.h"
#include "shell/ui/screenregistry.h"

void registerResultsScreens()
{
    ScreenRegistry::add(QStringLiteral("SHOW_DATA"), [] { return new ShowDataScreen; });
}
