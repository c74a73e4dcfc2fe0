/*
 * Registers WAIT_FORM with a factory that builds a new WaitForm on each call.
 */
#include "shell/ui/screenregistry.h"
#include "waiting/ui/waitform.h"

void registerWaitingScreens()
{
    ScreenRegistry::add(QStringLiteral("WAIT_FORM"), [] { return new WaitForm; });
}
