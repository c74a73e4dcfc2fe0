/*
 * Registers the table-construction screen under MAKE_TABLES in the shell's screen registry.
 */
#include "construct/maketablesscreen.h"
#include "shell/screenregistry.h"

void registerConstructScreens()
{
    ScreenRegistry::add(QStringLiteral("MAKE_TABLES"), [] { return new MakeTablesScreen; });
}
