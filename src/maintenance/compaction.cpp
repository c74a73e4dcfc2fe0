#include "maintenance/compaction.h"

#include <QFileInfo>

#include "maintenance/datafilenames.h"
#include "maintenance/filecheck.h"
#include "maintenance/maintenancetexts.h"
#include "store/database.h"
#include "store/filerepair.h"
#include "store/programvalues.h"

MaintenanceResult compactFileInPlace(const QString& path, DataFile kind, const CopyProgress& progress)
{
    if (Database::openConnections(path) > 0)
        return MaintenanceResult::refused(MaintenanceText::filesInUse(), DbError::make(EngineError::FileInUse, path));
    QStringList notes;
    DbError e = checkDataFile(path, kind);
    if (e.number == EngineError::Damaged) {
        const FileRepair::RepairReport report = FileRepair::repair(path, kind);
        if (report.error) {
            if (report.error.number == EngineError::Unrecognised || report.error.number == EngineError::Damaged)
                return MaintenanceResult::failed(MaintenanceText::unrecognisedFile(path), report.error);
            return MaintenanceResult::failed(MaintenanceText::errorWithNumber(report.error), report.error);
        }
        notes << FileRepair::reportText(QFileInfo(path).fileName(), report);
        e = checkDataFile(path, kind);
    }
    if (e.number == EngineError::Unrecognised)
        return MaintenanceResult::failed(MaintenanceText::unrecognisedFile(path), e);
    if (e)
        return MaintenanceResult::failed(MaintenanceText::errorWithNumber(e), e);
    if (DbError c = replaceFiles({Replacement{path, kind, path, {}}}, progress); c) {
        MaintenanceResult r = c.number == EngineError::FileInUse
            ? MaintenanceResult::refused(MaintenanceText::filesInUse(), c)
            : MaintenanceResult::failed(MaintenanceText::copyFailure(c), c);
        r.notes = notes;
        return r;
    }
    MaintenanceResult r = MaintenanceResult::done(MaintenanceText::compactDone());
    r.notes = notes;
    return r;
}

MaintenanceResult compactProgramFiles(const CopyProgress& progress)
{
    for (const MaintainedFile& f : maintainedFiles()) {
        if (!QFileInfo(dataFilePath(f.name)).isFile())
            return MaintenanceResult::refused(MaintenanceText::compactFilesMissing());
    }
    for (const MaintainedFile& f : maintainedFiles()) {
        if (Database::openConnections(dataFilePath(f.name)) > 0)
            return MaintenanceResult::refused(MaintenanceText::filesInUse(),
                                              DbError::make(EngineError::FileInUse, dataFilePath(f.name)));
    }
    QStringList notes;
    const QList<MaintainedFile>& files = maintainedFiles();
    for (int i = 0; i < files.size(); ++i) {
        CopyProgress one;
        if (progress)
            one = [&progress, i](int, int percent) { progress(i, percent); };
        MaintenanceResult r = compactFileInPlace(dataFilePath(files[i].name), files[i].kind, one);
        notes << r.notes;
        if (!r.ok()) {
            r.notes = notes;
            return r;
        }
    }
    MaintenanceResult r = MaintenanceResult::done(MaintenanceText::compactDone());
    r.notes = notes;
    return r;
}
