#include "shell/screenregistry.h"

void registerConstructScreens()
{
}
