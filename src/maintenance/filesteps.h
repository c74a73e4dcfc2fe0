#pragma once

#include <QByteArray>
#include <QString>

#include "store/dberror.h"

// File-system failures, numbered as the program has always numbered them.
namespace FileError {
constexpr int BadFileName = 52;
constexpr int PathTaken = 58;         // a folder or another file of that name is in the way
constexpr int PermissionDenied = 70;
}  // namespace FileError

// The file steps every maintenance operation is made of. Each step either
// happens whole or fails and leaves its target absent; tests make the k-th
// step fail, or stop the program before it, to show that an operation cut
// short anywhere leaves a whole set.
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
// Writes a new file (it must not exist) holding `bytes`, flushed to disk with
// its name.
DbError writeFile(const QString& path, const QByteArray& bytes);
// Removes a file; a missing file is no error. Not counted as a step: a file
// left over is tidied later and never stands for data.
void remove(const QString& path);

// Flushes a file's contents to disk.
DbError flush(const QString& path);
// Flushes a folder's entries (new, renamed and removed names) to disk.
DbError flushFolder(const QString& folder);

// A failure of the system as the program reports it: the number of a full
// disk, a name in the way, a permission refused, a path not found, or a disk
// error; the text names the system's reason and the path.
DbError systemError(int err, const QString& path);

// Tests: the `k`-th step from now fails (1 = the next one); 0 switches off.
void failStep(int k);
// Tests: the program stops before the `k`-th step from now, as if killed
// there: that step and every later one fail, and nothing is removed, so the
// files stay as the kill would leave them. failStep(0) ends it.
void stopBeforeStep(int k);
// Steps taken since the last failStep() or stopBeforeStep() call.
int stepsTaken();

}  // namespace FileSteps
