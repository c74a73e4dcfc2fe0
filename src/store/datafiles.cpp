/*
 * Sets up and opens the program's data files. ensureDataFiles creates, with its schema, each of
 * the four named files missing from a folder. openDataFile opens one from the data folder and
 * migrates it to the current schema, closing the connection if migration fails.
 */
#include "store/datafiles.h"

#include <QDir>
#include <QFileInfo>

#include "store/database.h"
#include "store/programvalues.h"

DbError ensureDataFiles(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return DbError::make(EngineError::InvalidPath, folder);
    for (const QString& name : {FileName::Main, FileName::Print, FileName::SavedIndex, FileName::TeacherScratch}) {
        const QString path = dir.filePath(name);
        // A file already present is left as it is; creation stops at the first failure and keeps
        // the files made before it.
        if (QFileInfo::exists(path))
            continue;
        if (DbError e = Schema::createFile(path, Schema::kindOfFile(name)); e)
            return e;
    }
    return {};
}

DbError openDataFile(Database& db, const QString& fileName)
{
    if (DbError e = db.open(dataFilePath(fileName), Database::OpenMode::MustExist); e)
        return e;
    // Files written by an earlier version follow the schema of this one.
    if (DbError e = Schema::migrate(db, Schema::kindOfFile(fileName)); e) {
        // On a migration failure the caller gets a closed Database along with the error.
        db.close();
        return e;
    }
    return {};
}
