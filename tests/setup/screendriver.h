#pragma once

// The screen driver lives in tests/common; include "common/screendriver.h".
#include "common/screendriver.h"
