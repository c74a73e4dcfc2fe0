#include "shell/ui/screenregistry.h"

void registerWaitingScreens()
{
}
