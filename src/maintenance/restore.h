#pragma once

#include <QString>

#include "maintenance/maintenanceresult.h"
#include "maintenance/safecopy.h"

// The folder "SaveRestoreData" of the program folder, where a restore keeps
// the files it replaced, each under its name followed by "Bak".
QString restoreKeepFolder();

// The restore, after the user's four questions: the three files must be in
// `folder` (names in any letter case), none of the program's may be in use,
// and every one must be a sound data file of its kind, all before anything
// changes. Then the program's files are replaced as one set, the former ones
// kept in SaveRestoreData. Afterwards the program-wide values and the next
// bell are read again from the restored main file.
MaintenanceResult restoreFiles(const QString& folder, const CopyProgress& progress = {});

// Reads the program-wide values and the next bell again from the main file
// (after it has been replaced). The caller sets the bell timer.
DbError reloadProgramValues();
