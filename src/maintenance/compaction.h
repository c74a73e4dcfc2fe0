#pragma once

#include <QString>

#include "maintenance/maintenanceresult.h"
#include "maintenance/safecopy.h"
#include "store/schema.h"

// COMPACT_FILE_IN_PLACE: one data file checked, repaired when damaged (the
// damaged original kept as "<name>.DAMAGED", the repair reported in `notes`),
// then compacted in place through the safe copy. A repair that could not move
// every row ends Incomplete, with "not every row could be moved" instead of
// the success text. A file that is no database at all is reported with its
// path and left untouched; a file held open by a screen is refused as in use.
MaintenanceResult compactFileInPlace(const QString& path, DataFile kind, const CopyProgress& progress = {});

// The compaction of the three maintained files of the program folder: every
// file must be there and none in use before the first is touched; each is
// repaired when damaged, then the three are compacted as one set.
MaintenanceResult compactProgramFiles(const CopyProgress& progress = {});
