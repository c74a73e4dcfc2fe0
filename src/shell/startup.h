#pragma once

#include <QString>

#include "store/dberror.h"

// The start routine's work apart from the windows.
namespace Startup {

// Makes `folder` (the program's own folder) the program folder: reads the
// installation settings (timetable.ini beside the program) and creates every
// data file that is missing there.
DbError prepareProgramFolder(const QString& folder);

// Seeds the program's random generator, once per run.
void seedRandom();

}  // namespace Startup
