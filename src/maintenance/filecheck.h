#pragma once

#include <QString>

#include "store/dberror.h"
#include "store/schema.h"

// Is the file at `path` a sound data file of this kind? It must open, pass
// the engine's full integrity check and hold exactly the tables and columns
// this program creates for the kind. Damage gives 3049; a file that is no
// database, a database of another program, or one from a newer version of
// this program gives 3343; a missing file 3024. The file is only read.
DbError checkDataFile(const QString& path, DataFile kind);
