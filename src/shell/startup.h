#pragma once

#include <QString>

#include "store/dberror.h"

// The start routine's work apart from the windows.
namespace Startup {

// Makes `folder` (the program's own folder) the program folder: reads the
// installation settings (timetable.ini beside the program) and creates every
// data file that is missing there.
DbError prepareProgramFolder(const QString& folder);

// The same for the program started from `programFolder`: the data folder and
// the settings file are those DataFolder::locate chooses (`chosenFolder` is
// the folder of --data, empty when none was given).
DbError prepareDataFolder(const QString& programFolder, const QString& chosenFolder = {});

// Seeds the program's random generator, once per run.
void seedRandom();

}  // namespace Startup
