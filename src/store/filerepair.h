#pragma once

#include <QString>
#include <QStringList>

#include "store/dberror.h"
#include "store/schema.h"

// Compaction and repair of whole data files.
namespace FileRepair {

// Writes a compacted copy of the file at `source` to `target` (which must not exist).
DbError compact(const QString& source, const QString& target);

struct RepairReport {
    DbError error;            // set when the file could not be repaired at all
    QStringList lost;         // one line per table whose rows could not all be read
    int rowsSaved = 0;
    QString damagedCopy;      // where the damaged original was set aside
};

// Rebuilds a damaged file: a fresh file with the schema of `kind` receives every
// row that can still be read; the damaged original is kept beside it as
// "<name>.DAMAGED" (numbered when one exists) and never silently thrown away.
RepairReport repair(const QString& path, DataFile kind);

// What the user is told of a repaired file: its name, where the damaged copy
// is, and the tables that lost rows.
QString reportText(const QString& fileName, const RepairReport& report);

}  // namespace FileRepair
