// Must not compile: the core builds on no subsystem.
#include "shell/handtables.h"
