/*
 * Compacts data files after checking them and repairing damaged ones in place. repairIfDamaged
 * decides whether a file may go on; compacted runs the safe copy and turns its outcome into a
 * result. The notes written by a repair travel with every result, success or failure. Open
 * connections are refused before any file is touched.
 */
#include "maintenance/compaction.h"

#include <QFileInfo>

#include "maintenance/datafilenames.h"
#include "maintenance/filecheck.h"
#include "maintenance/maintenancetexts.h"
#include "store/database.h"
#include "store/filerepair.h"
#include "store/programvalues.h"

namespace {

// A damaged file is repaired in place (what the repair did goes into
// `notes`, and `incomplete` is set when not every row came over); a sound one
// is left alone. Empty when the file can now be compacted, else the failure.
std::optional<MaintenanceResult> repairIfDamaged(const QString& path, DataFile kind, QStringList& notes, bool& incomplete)
{
    DbError e = checkDataFile(path, kind);
    // Only damage leads to a repair. An unrecognised file, a missing file or any other error falls
    // through to the checks below and ends the operation.
    if (e.number == EngineError::Damaged) {
        const FileRepair::RepairReport report = FileRepair::repair(path, kind);
        if (report.error) {
            // A repair that meets a file it cannot read as a database reports the path, as an
            // unrecognised file does. Other repair errors are shown with their number.
            if (report.error.number == EngineError::Unrecognised || report.error.number == EngineError::Damaged)
                return MaintenanceResult::failed(MaintenanceText::unrecognisedFile(path), report.error);
            return MaintenanceResult::failed(MaintenanceText::errorWithNumber(report.error), report.error);
        }
        notes << FileRepair::reportText(QFileInfo(path).fileName(), report);
        incomplete = incomplete || !report.complete();
        // The repaired file must pass the same full check again. A repair that still leaves damage
        // fails at the checks below rather than being compacted.
        e = checkDataFile(path, kind);
    }
    if (e.number == EngineError::Unrecognised)
        return MaintenanceResult::failed(MaintenanceText::unrecognisedFile(path), e);
    if (e)
        return MaintenanceResult::failed(MaintenanceText::errorWithNumber(e), e);
    return std::nullopt;
}

MaintenanceResult compacted(const QList<Replacement>& set, const CopyProgress& progress, const QStringList& notes,
                            bool incomplete)
{
    MaintenanceResult r;
    // Each replacement has the same source and target path, so the safe copy rewrites the files in
    // place. A file held by another process is reported as in use, not as a copy failure.
    if (DbError c = replaceFiles(set, progress); c)
        r = c.number == EngineError::FileInUse ? MaintenanceResult::refused(MaintenanceText::filesInUse(), c)
                                               : MaintenanceResult::failed(MaintenanceText::copyFailure(c), c);
    else if (incomplete)
        r = MaintenanceResult::incomplete(MaintenanceText::notEveryRowMoved());
    else
        r = MaintenanceResult::done(MaintenanceText::compactDone());
    // Notes are attached whichever branch was taken, so the repair report is shown even beside a
    // failed copy.
    r.notes = notes;
    return r;
}

}  // namespace

MaintenanceResult compactFileInPlace(const QString& path, DataFile kind, const CopyProgress& progress)
{
    // Only connections this program's Database class has open are counted; such a file is refused
    // before it is read.
    if (Database::openConnections(path) > 0)
        return MaintenanceResult::refused(MaintenanceText::filesInUse(), DbError::make(EngineError::FileInUse, path));
    QStringList notes;
    bool incomplete = false;
    if (std::optional<MaintenanceResult> failed = repairIfDamaged(path, kind, notes, incomplete)) {
        // Repair notes gathered before the failure are kept on the failed result as well.
        failed->notes = notes;
        return *failed;
    }
    return compacted({Replacement{path, kind, path, {}}}, progress, notes, incomplete);
}

MaintenanceResult compactProgramFiles(const CopyProgress& progress)
{
    // Every file's presence is checked before any is opened, so a missing third file stops the run
    // with nothing repaired.
    for (const MaintainedFile& f : maintainedFiles()) {
        if (!QFileInfo(dataFilePath(f.name)).isFile())
            return MaintenanceResult::refused(MaintenanceText::compactFilesMissing());
    }
    // All three are checked for open connections before the first repair, so a busy file stops the
    // run before anything changes.
    for (const MaintainedFile& f : maintainedFiles()) {
        if (Database::openConnections(dataFilePath(f.name)) > 0)
            return MaintenanceResult::refused(MaintenanceText::filesInUse(),
                                              DbError::make(EngineError::FileInUse, dataFilePath(f.name)));
    }
    QStringList notes;
    bool incomplete = false;
    QList<Replacement> set;
    for (const MaintainedFile& f : maintainedFiles()) {
        const QString path = dataFilePath(f.name);
        // Files are repaired in list order. A failure on a later file returns at once, while
        // earlier files already repaired in place stay repaired, with their notes on the result.
        if (std::optional<MaintenanceResult> failed = repairIfDamaged(path, f.kind, notes, incomplete)) {
            failed->notes = notes;
            return *failed;
        }
        set << Replacement{path, f.kind, path, {}};
    }
    // The three are compacted as one set.
    return compacted(set, progress, notes, incomplete);
}
