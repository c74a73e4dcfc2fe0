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
        if (QFileInfo::exists(path))
            continue;
        if (DbError e = Schema::createFile(path, Schema::kindOfFile(name)); e)
            return e;
    }
    return {};
}

DbError openDataFile(Database& db, const QString& fileName)
{
    return db.open(dataFilePath(fileName), Database::OpenMode::MustExist);
}
