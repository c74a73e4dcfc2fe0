#pragma once

#include <QString>

#include "store/dberror.h"

// What the backup, restore, compaction and saved-timetable operations tell
// the user, shared by the screens and timetable-bench.
namespace MaintenanceText {

QString done();                     // "تمت العملية بنجاح"
QString compactDone();              // "تم ضغط وإصلاح قاعدة البيانات بنجاح"
QString rootRefused();
QString programFolderRefused();
QString overwriteQuestion();        // four lines joined by CR LF
QString confirmTitle();             // "رسالة تأكيد"
// The four questions before a restore (n = 1 .. 4) and their titles.
QString restoreQuestion(int n);
QString restoreTitle(int n);
QString restoreFilesMissing();
QString filesInUse();
QString compactFilesMissing();
// A file the engine can't read at all, with its path (each line ends in CR LF).
QString unrecognisedFile(const QString& path);
// A restore source that is no data file of the program, or damaged.
QString notOurFile(const QString& path);
// What went wrong in the program's words, "  ErrNo:  " and the number, then
// the engine's or the system's own text (the path) on a line of its own.
QString errorWithNumber(const DbError& e);
// The program's words for an error number alone.
QString errorWords(int number);
// A failed copy step: a full disk, a file held by another, else errorWithNumber().
QString copyFailure(const DbError& e);
// A restore from the program folder itself (it would restore the files onto
// themselves).
QString restoreFromProgramFolder();
// A restore source whose files are not one backup (manifest, checksums, times).
QString notOneSet(const QString& folder);
// A compaction whose repair could not move every row into the repaired file.
QString notEveryRowMoved();
// A folder holding a switch that was cut off and can't be finished or undone.
QString unsettledFolder(const QString& folder, const DbError& e);
// "لا يصلح هذا الاسم اسما لمجلد": a new folder's name holding "/", "\", "." or "..".
QString badFolderName();

}  // namespace MaintenanceText
