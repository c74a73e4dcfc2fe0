#pragma once

#include <QString>

#include "store/dberror.h"

// The file steps every maintenance operation is made of. Each step either
// happens whole or fails and leaves its target absent; tests make the k-th
// step fail to show that an operation cut short anywhere leaves a whole set.
namespace FileSteps {

// Copies `source` to `target` (which must not exist) and flushes it to disk.
DbError copy(const QString& source, const QString& target);
// Writes a compacted copy of the data file `source` to `target` (absent) and
// flushes it to disk.
DbError compactInto(const QString& source, const QString& target);
// Renames `source` over `target` in one step (the target may exist).
DbError renameOver(const QString& source, const QString& target);
// Makes a folder (its parent must exist).
DbError makeFolder(const QString& path);
// Removes a file; a missing file is no error. Not counted as a step: a file
// left over is tidied later and never stands for data.
void remove(const QString& path);

// Flushes a file's contents to disk.
DbError flush(const QString& path);

// Tests: the `k`-th step from now fails (1 = the next one); 0 switches off.
void failStep(int k);
// Steps taken since the last failStep() call.
int stepsTaken();

}  // namespace FileSteps
