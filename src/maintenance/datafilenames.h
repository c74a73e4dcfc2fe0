#pragma once

#include <QList>
#include <QString>

#include "store/schema.h"

// The three files a backup, a restore and a compaction keep, in the order they
// are handled: the saved-timetable index, the main data file, print staging.
struct MaintainedFile {
    QString name;  // FileName::…, the name the file has in the program folder
    DataFile kind;
};
const QList<MaintainedFile>& maintainedFiles();

// The folder of the program folder where a restore keeps the files it replaced.
inline const QString RestoreKeepFolderName = QStringLiteral("SaveRestoreData");

// The former main file, kept when a saved timetable or a disk copy is loaded.
inline const QString SetAsideMainFile = QStringLiteral("TABLE_D.BAK");

// The folder's file of that name in any letter case; empty when there is none.
QString findIgnoringCase(const QString& folder, const QString& name);
// That file, or the name in its own spelling when the folder has none.
QString fileInFolder(const QString& folder, const QString& name);

// A folder a backup or a disk copy may not be written to: the program folder
// or its "Database" subfolder, however reached (a link, "..").
bool isProgramFolder(const QString& folder);
// The program folder itself, however reached.
bool isProgramFolderItself(const QString& folder);
// The root of the file system.
bool isRootFolder(const QString& folder);
// A name for a new folder: not empty, no "/", "\", and not "." or "..".
bool isValidFolderName(const QString& name);
