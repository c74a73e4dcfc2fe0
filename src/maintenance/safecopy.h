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

// The safe copy under every save, backup, restore and compaction: replaces
// every target by a checked, compacted copy of its source, all of them or
// none.
//
// First every source is checked (sound, of its kind) and no target may be
// held by an open connection (3196); then each copy is compacted into a
// temporary file beside its target, flushed, and checked; the former targets
// are copied (never moved) aside; only then are the copies renamed over the
// targets, each rename atomic. A failure at any step deletes the temporary
// files and renames the former versions back, so the folders hold either the
// whole former set or the whole new one. The error names the file.
DbError replaceFiles(const QList<Replacement>& set, const CopyProgress& progress = {});

// The temporary names replaceFiles() uses beside a file; none is left behind.
QString newCopyName(const QString& path);
QString formerCopyName(const QString& path);
