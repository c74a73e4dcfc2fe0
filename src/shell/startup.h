#pragma once

#include <QString>

#include "store/dberror.h"

// The start routine's work apart from the windows.
namespace Startup {

// Makes `folder` (the program's own folder) the program folder: reads the
// installation settings (timetable.ini beside the program) and creates every
// data file that is missing there.
DbError prepareProgramFolder(const QString& folder);

// Right-to-left layout, an Arabic font and the program icon for the whole application.
void applyAppearance();

// The first installed of the Arabic font families the program prefers; empty when none is.
QString arabicFontFamily();

// Seeds the program's random generator, once per run.
void seedRandom();

}  // namespace Startup
