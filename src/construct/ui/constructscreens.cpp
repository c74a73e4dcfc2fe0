/*
 * Registers the construction screen under its name so the shell can create it.
 */
#include "construct/ui/maketablesscreen.h"
#include "shell/ui/screenregistry.h"

void registerConstructScreens()
{
    ScreenRegistry::add(QStringLiteral("MAKE_TABLES"), [] { return new MakeTablesScreen; });
}
