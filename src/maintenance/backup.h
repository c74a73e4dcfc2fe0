#pragma once

#include <QString>
#include <functional>

#include "maintenance/maintenanceresult.h"
#include "maintenance/safecopy.h"

// The backup: a checked, compacted copy of the three maintained files of the
// program folder written into `folder` as one set, with the set's manifest.
// The root of the file system and the program folder (or its "Database"
// subfolder) are refused. When the folder holds any of the files already,
// `confirmOverwrite` is asked once before anything is written; false ends the
// backup with nothing changed. A backup into the folder that was cut off is
// finished or undone first and then replaced without the question.
MaintenanceResult backupFiles(const QString& folder, const std::function<bool()>& confirmOverwrite,
                              const CopyProgress& progress = {});
