#pragma once

#include <QString>
#include <QStringList>

#include "store/dberror.h"
#include "store/schema.h"

// Compaction and repair of whole data files.
namespace FileRepair {

// Writes a compacted copy of the file at `source` to `target` (which must not exist).
DbError compact(const QString& source, const QString& target);

// A table that did not come over whole.
struct TableLoss {
    QString table;
    int unread = 0;    // rows that could not be read (-1: the table not at all)
    int unmoved = 0;   // rows read but refused by the rules of the new file
};

struct RepairReport {
    DbError error;            // set when the file could not be repaired at all
    QList<TableLoss> losses;  // empty when every row came over
    int rowsSaved = 0;
    QString damagedCopy;      // where the damaged original was set aside
    QString unmovedRows;      // the text file holding the rows read but not moved
    bool complete() const { return losses.isEmpty(); }
};

// Rebuilds a damaged file: a fresh file with the schema of `kind` receives every
// row that can still be read and that its rules accept; the damaged original is
// kept beside it as "<name>.DAMAGED" (numbered when one exists) and never
// silently thrown away, and the rows read but not accepted are written, table
// by table, to "<name>.UNMOVED.txt".
RepairReport repair(const QString& path, DataFile kind);

// What the user is told of a repaired file: its name, where the damaged copy
// is, and, table by table, what could not be read or moved and where the rows
// not moved are kept.
QString reportText(const QString& fileName, const RepairReport& report);

}  // namespace FileRepair
