/*
 * Handles the init command. It takes exactly one folder, creates it with any missing parents, lets
 * settleFolderToFill decide whether the folder may be filled, then creates the data files; every
 * failure exits with 2.
 */
#include <QDir>

#include "bench/commands.h"
#include "store/datafiles.h"

int benchInit(const QStringList& args)
{
    if (args.size() != 1) {
        benchError(QStringLiteral("init takes one folder"));
        return 2;
    }
    const QString folder = args.first();
    if (!QDir().mkpath(folder)) {
        benchError(QStringLiteral("cannot create the folder ") + folder);
        return 2;
    }
    if (!settleFolderToFill(QStringLiteral("init"), folder))
        return 2;
    if (DbError e = ensureDataFiles(folder); e) {
        benchError(QStringLiteral("cannot create the data files: ") + e.text);
        return 2;
    }
    return 0;
}
