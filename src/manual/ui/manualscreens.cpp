#include "shell/ui/screenregistry.h"

void registerManualScreens()
{
}
