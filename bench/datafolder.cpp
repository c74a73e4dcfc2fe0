/*
 * Prepares a data folder for a command: the program folder is set before settling, so the settling
 * acts on it, and any failure is written as that command's error.
 */
#include <QFileInfo>

#include "bench/commands.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/setswitch.h"
#include "store/programvalues.h"

bool useDataFolder(const QString& command, const QString& folder)
{
    if (!QFileInfo(folder).isDir()) {
        benchError(command + QStringLiteral(": no such folder: ") + folder);
        return false;
    }
    setProgramFolder(folder);
    if (DbError e = settleProgramFolder(); e) {
        benchError(command + QStringLiteral(": ") + MaintenanceText::unsettledFolder(folder, e));
        return false;
    }
    return true;
}

bool settleFolderToFill(const QString& command, const QString& folder)
{
    // A folder that is not there yet is no error, since there is nothing to settle.
    if (!QFileInfo(folder).isDir())
        return true;
    if (DbError e = settleDataFolder(folder); e) {
        benchError(command + QStringLiteral(": ") + MaintenanceText::unsettledFolder(folder, e));
        return false;
    }
    return true;
}
