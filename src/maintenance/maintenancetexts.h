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
// The engine's text followed by "  ErrNo:  " and the number.
QString errorWithNumber(const DbError& e);
// A failed copy step: the full disk, a file held by another, else the error's text.
QString copyFailure(const DbError& e);
// "لا يصلح هذا الاسم اسما لمجلد": a new folder's name holding "/", "\", "." or "..".
QString badFolderName();

}  // namespace MaintenanceText
