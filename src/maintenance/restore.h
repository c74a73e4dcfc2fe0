#pragma once

#include <QString>

#include "maintenance/maintenanceresult.h"
#include "maintenance/safecopy.h"

// The folder "SaveRestoreData" of the program folder, where a restore keeps
// the files it replaced, each under its name followed by "Bak".
QString restoreKeepFolder();

// The restore, after the user's four questions: `folder` may not be the
// program folder itself; the three files must be in it (names in any letter
// case), none of the program's may be in use, every one must be a sound data
// file of its kind, and together they must be one backup (setswitch.h), all
// before anything changes. Then the former files are kept in SaveRestoreData
// as one set, and only then are the program's files replaced as one set.
// Afterwards the program-wide values and the next bell are read again from
// the restored main file.
MaintenanceResult restoreFiles(const QString& folder, const CopyProgress& progress = {});

// Reads the program-wide values and the next bell again from the main file
// (after it has been replaced). The caller sets the bell timer.
DbError reloadProgramValues();
