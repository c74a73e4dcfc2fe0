#include "maintenance/backup.h"

#include <QFileInfo>

#include "maintenance/datafilenames.h"
#include "maintenance/maintenancetexts.h"
#include "store/programvalues.h"

MaintenanceResult backupFiles(const QString& folder, const std::function<bool()>& confirmOverwrite,
                              const CopyProgress& progress)
{
    if (!QFileInfo(folder).isDir())
        return MaintenanceResult::refused(MaintenanceText::errorWithNumber(
                                              DbError::make(EngineError::InvalidPath, folder)),
                                          DbError::make(EngineError::InvalidPath, folder));
    if (isRootFolder(folder))
        return MaintenanceResult::refused(MaintenanceText::rootRefused());
    if (isProgramFolder(folder))
        return MaintenanceResult::refused(MaintenanceText::programFolderRefused());

    QList<Replacement> set;
    bool anyThere = false;
    for (const MaintainedFile& f : maintainedFiles()) {
        const QString target = fileInFolder(folder, f.name);
        anyThere = anyThere || QFileInfo::exists(target);
        set << Replacement{dataFilePath(f.name), f.kind, target, {}};
    }
    if (anyThere && !(confirmOverwrite && confirmOverwrite()))
        return MaintenanceResult::cancelled();
    if (DbError e = replaceFiles(set, progress); e)
        return MaintenanceResult::failed(MaintenanceText::copyFailure(e), e);
    return MaintenanceResult::done(MaintenanceText::done());
}
