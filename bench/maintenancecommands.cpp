#include <QFileInfo>

#include "bench/commands.h"
#include "maintenance/backup.h"
#include "maintenance/compaction.h"
#include "maintenance/restore.h"
#include "store/programvalues.h"

// backup, restore and compact: the maintenance operations of the program, with
// no questions (a backup overwrites only with --overwrite). Exit 0 done, 1
// done without all it was to keep (a repair that could not move every row),
// 2 refused or failed.

namespace {

int finish(const QString& command, const MaintenanceResult& r)
{
    for (const QString& note : r.notes)
        benchOutput(note);
    if (r.ok()) {
        benchOutput(r.message);
        return 0;
    }
    if (r.end == MaintenanceResult::End::Incomplete) {
        // Done, but not all of it could be kept: the notes say what and where.
        benchError(command + QStringLiteral(": ") + r.message);
        return 1;
    }
    benchError(command + QStringLiteral(": ")
               + (r.end == MaintenanceResult::End::Cancelled
                      ? QStringLiteral("the folder holds data files of the program already (--overwrite replaces them)")
                      : r.message));
    return 2;
}

}  // namespace

int benchBackup(const QStringList& args)
{
    QStringList plain = args;
    const bool overwrite = plain.removeAll(QStringLiteral("--overwrite")) > 0;
    if (plain.size() != 2 || plain[0].startsWith(QLatin1Char('-')) || plain[1].startsWith(QLatin1Char('-'))) {
        benchError(QStringLiteral("backup takes a data folder and a target folder"));
        return 2;
    }
    if (!useDataFolder(QStringLiteral("backup"), plain[0]))
        return 2;
    return finish(QStringLiteral("backup"), backupFiles(plain[1], [overwrite] { return overwrite; }));
}

int benchRestore(const QStringList& args)
{
    if (args.size() != 2 || args[0].startsWith(QLatin1Char('-')) || args[1].startsWith(QLatin1Char('-'))) {
        benchError(QStringLiteral("restore takes a data folder and the folder of the backup"));
        return 2;
    }
    if (!useDataFolder(QStringLiteral("restore"), args[0]))
        return 2;
    return finish(QStringLiteral("restore"), restoreFiles(args[1]));
}

int benchCompact(const QStringList& args)
{
    if (args.size() != 1 || args[0].startsWith(QLatin1Char('-'))) {
        benchError(QStringLiteral("compact takes a data folder"));
        return 2;
    }
    if (!useDataFolder(QStringLiteral("compact"), args[0]))
        return 2;
    return finish(QStringLiteral("compact"), compactProgramFiles());
}
