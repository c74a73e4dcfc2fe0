#include "shell/screenregistry.h"

void registerSetupScreens()
{
}
