#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A set of the three maintained files carrying one marker each, to tell which
// set a folder holds after an operation.
namespace MarkedSet {

// Creates the three files in `folder` (missing ones) and writes `marker` into each.
void write(const QString& folder, const QString& marker);
// The marker of each file, in maintained order ("?" for a file that can't be
// read); `suffix` follows each name (SaveRestoreData's "Bak").
QStringList markers(const QString& folder, const QString& suffix = {});
// Files in the folder (and its subfolders) whose names show a temporary file.
QStringList temporaries(const QString& folder);
QByteArray bytes(const QString& path);
// Overwrites one page in the middle of a file with bytes that are no page.
void damagePage(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

}  // namespace MarkedSet
