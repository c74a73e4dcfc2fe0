#pragma once

#include <functional>

#include "store/dberror.h"
#include "store/filerepair.h"

class Database;

// Opening the main data file TABLE_D.MDB at start (the splash and the main
// window's Load), with the repair of a damaged file.

// How many times a damaged main file is repaired before the start gives up.
constexpr int MaxMainFileRepairs = 2;

using MainFileLoad = std::function<DbError(Database&)>;

// Opens TABLE_D.MDB and runs `load` on it. When the file turns out damaged
// (3049) or not recognised (3343), repairs it, tells the user what was repaired
// and starts again, at most MaxMainFileRepairs times. A file the repair can't
// mend is reported and left as it is. Any other failure shows the start's
// unexpected-error message. True when the load went through.
bool loadMainFile(const MainFileLoad& load);

// The splash's first test: the file opens, its general information reads and
// the engine finds it sound.
bool checkMainFileAtStart();

// "خطأ غير متوقع الرجاء مراجعة الشركة" followed directly by the number.
QString startErrorText(int number);
QString unrepairableText(const DbError& error);
QString stillDamagedText(const DbError& error);
