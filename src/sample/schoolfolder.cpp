/*
 * Checks a folder before a school is written into it. A path that is a file is refused and a
 * missing folder is created. An existing main data file must open and hold no data. Each refusal
 * returns a message, and success returns an empty string.
 */
#include "sample/schoolfolder.h"

#include <QDir>
#include <QFileInfo>

#include "sample/schoolwriter.h"
#include "store/database.h"
#include "store/schema.h"

QString prepareSchoolFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("%1 is not a folder").arg(folder);
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder %1").arg(folder);
    const QString main = QDir(folder).filePath(FileName::Main);
    if (!QFileInfo::exists(main))
        return {};
    Database db;
    if (DbError e = db.open(main); e)
        return QStringLiteral("%1 is not a data file (error %2)").arg(main).arg(e.number);
    bool holds = false;
    if (DbError e = mainFileHoldsData(db, &holds); e)
        return QStringLiteral("%1 can't be read (error %2)").arg(main).arg(e.number);
    if (holds)
        return QStringLiteral("%1 already holds a school; choose an empty folder").arg(main);
    return {};
}
