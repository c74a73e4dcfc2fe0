// Must not compile: a subsystem's logic does not see its screens.
#include "construct/ui/maketablesscreen.h"
