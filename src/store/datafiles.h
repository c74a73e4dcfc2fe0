#pragma once

#include <QString>

#include "store/dberror.h"
#include "store/schema.h"

class Database;

// Creates every data file missing from the folder with its full schema.
DbError ensureDataFiles(const QString& folder);

// Opens a data file of the program folder (it must exist).
DbError openDataFile(Database& db, const QString& fileName);
inline DbError openMainFile(Database& db) { return openDataFile(db, FileName::Main); }
