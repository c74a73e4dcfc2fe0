/*
 * Copies the three maintained files into a user folder as one set. Refusals for bad targets come
 * first. Any interrupted earlier backup there is then settled, the user is asked before
 * overwriting, and the files are finally replaced together.
 */
#include "maintenance/backup.h"

#include <QFileInfo>

#include "maintenance/datafilenames.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/setswitch.h"
#include "store/programvalues.h"

MaintenanceResult backupFiles(const QString& folder, const std::function<bool()>& confirmOverwrite,
                              const CopyProgress& progress)
{
    // A path that does not exist or is a file is refused with the engine's invalid-path error,
    // before any other check.
    if (!QFileInfo(folder).isDir()) {
        const DbError e = DbError::make(EngineError::InvalidPath, folder);
        return MaintenanceResult::refused(MaintenanceText::errorWithNumber(e), e);
    }
    if (isRootFolder(folder))
        return MaintenanceResult::refused(MaintenanceText::rootRefused());
    if (isProgramFolder(folder))
        return MaintenanceResult::refused(MaintenanceText::programFolderRefused());

    // A backup into this folder that was cut off is finished or undone; the
    // user asked for it already, so it is replaced without a question.
    Settled before = Settled::Clean;
    if (DbError e = settleFolder(folder, &before); e)
        return MaintenanceResult::failed(MaintenanceText::unsettledFolder(folder, e), e);

    QList<Replacement> set;
    bool anyThere = false;
    for (const MaintainedFile& f : maintainedFiles()) {
        const QString target = fileInFolder(folder, f.name);
        anyThere = anyThere || QFileInfo::exists(target);
        // The empty fourth field is left unfilled here; the disk-copy restore fills it with a
        // set-aside path for the file being replaced.
        set << Replacement{dataFilePath(f.name), f.kind, target, {}};
    }
    // The question is asked only when some target exists and settling found nothing to finish. A
    // missing callback counts as "no" and cancels.
    if (anyThere && before == Settled::Clean && !(confirmOverwrite && confirmOverwrite()))
        return MaintenanceResult::cancelled();
    if (DbError e = replaceFiles(set, progress, SetRecord::Kept); e)
        return MaintenanceResult::failed(MaintenanceText::copyFailure(e), e);
    return MaintenanceResult::done(MaintenanceText::done());
}
