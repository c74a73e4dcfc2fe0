#include "maintenance/restore.h"

#include <QDir>
#include <QFileInfo>

#include "maintenance/datafilenames.h"
#include "maintenance/filecheck.h"
#include "maintenance/filesteps.h"
#include "maintenance/maintenancetexts.h"
#include "shell/bell.h"
#include "shell/changenotice.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

QString restoreKeepFolder()
{
    return dataFilePath(QStringLiteral("SaveRestoreData"));
}

DbError reloadProgramValues()
{
    {
        Database db;
        if (DbError e = openMainFile(db); e)
            return e;
        if (DbError e = loadProgramValues(db); e)
            return e;
    }
    // Another main file: every table an open screen shows may differ.
    ChangeNotice::tell(ChangeNotice::everyTable());
    return refreshNextBell(bellClockNow());
}

MaintenanceResult restoreFiles(const QString& folder, const CopyProgress& progress)
{
    QStringList sources;
    for (const MaintainedFile& f : maintainedFiles()) {
        const QString found = findIgnoringCase(folder, f.name);
        if (found.isEmpty())
            return MaintenanceResult::refused(MaintenanceText::restoreFilesMissing());
        sources << found;
    }
    for (const MaintainedFile& f : maintainedFiles()) {
        if (Database::openConnections(dataFilePath(f.name)) > 0)
            return MaintenanceResult::refused(MaintenanceText::filesInUse(),
                                              DbError::make(EngineError::FileInUse, dataFilePath(f.name)));
    }
    for (int i = 0; i < sources.size(); ++i) {
        if (DbError e = checkDataFile(sources[i], maintainedFiles()[i].kind); e)
            return MaintenanceResult::refused(MaintenanceText::notOurFile(sources[i]), e);
    }

    const QString keep = restoreKeepFolder();
    if (DbError e = FileSteps::makeFolder(keep); e)
        return MaintenanceResult::failed(MaintenanceText::errorWithNumber(e), e);
    QList<Replacement> set;
    for (int i = 0; i < sources.size(); ++i) {
        const MaintainedFile& f = maintainedFiles()[i];
        set << Replacement{sources[i], f.kind, dataFilePath(f.name), QDir(keep).filePath(f.name + QStringLiteral("Bak"))};
    }
    if (DbError e = replaceFiles(set, progress); e) {
        if (e.number == EngineError::FileInUse)
            return MaintenanceResult::refused(MaintenanceText::filesInUse(), e);
        return MaintenanceResult::failed(MaintenanceText::copyFailure(e), e);
    }
    if (DbError e = reloadProgramValues(); e)
        return MaintenanceResult::failed(MaintenanceText::errorWithNumber(e), e);
    return MaintenanceResult::done(MaintenanceText::done());
}
