#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "store/dberror.h"
#include "store/schema.h"

// One file of a set to be replaced.
struct Replacement {
    QString source;    // the data file the new version is compacted from
    DataFile kind;     // its schema
    QString target;    // the file it becomes (may exist; may equal source)
    QString setAside;  // where the former target is kept; empty: not kept
};

// Real steps done: file `fileIndex` of the set has got to `percent` (0 .. 100).
using CopyProgress = std::function<void(int fileIndex, int percent)>;

// Whether the target folder keeps the manifest of the new set (setswitch.h).
enum class SetRecord { None, Kept };

// The safe copy under every save, backup, restore and compaction: replaces
// every target by a checked, compacted copy of its source, all of them or
// none. The targets stand in one folder, the set-aside files in one folder.
//
// First every source is checked (sound, of its kind), no target may be held
// by an open connection (3196) and both folders are settled (a switch cut off
// earlier is finished or undone). Then the new set is staged beside the
// targets and checked; the former targets that are to be kept are switched
// into their set-aside names as a set of their own, whole before any target
// changes; then the new set is switched in. A failure at any step leaves the
// whole former set in place, and a kill at any step leaves what the next
// settling of the folder finishes or undoes. The error names the file.
DbError replaceFiles(const QList<Replacement>& set, const CopyProgress& progress = {},
                     SetRecord record = SetRecord::None);
