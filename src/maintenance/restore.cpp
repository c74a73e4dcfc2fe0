#include "maintenance/restore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "maintenance/datafilenames.h"
#include "maintenance/filecheck.h"
#include "maintenance/filesteps.h"
#include "maintenance/maintenancetexts.h"
#include "maintenance/setswitch.h"
#include "shell/bell.h"
#include "shell/changenotice.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

QString restoreKeepFolder()
{
    return dataFilePath(RestoreKeepFolderName);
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

namespace {

// Files of one backup made before backups named their set were written one
// after another, within minutes.
constexpr qint64 OneBackupSeconds = 10 * 60;

// Are the backup folder's files one set? Its manifest must name each with its
// size and checksum; a folder without one (an earlier version's backup) must
// hold files written within minutes of each other.
bool isOneSet(const QString& folder, const QStringList& sources)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(journalFileName())))
        return false;
    const QString manifest = findIgnoringCase(folder, manifestFileName());
    if (!manifest.isEmpty()) {
        SetManifest m;
        if (!SetManifest::read(manifest, m))
            return false;
        for (const QString& source : sources) {
            const SetMember* f = m.member(QFileInfo(source).fileName());
            if (!f || !fileMatches(source, f->size, f->checksum))
                return false;
        }
        return true;
    }
    QList<qint64> times;
    for (const QString& source : sources)
        times << QFileInfo(source).lastModified().toSecsSinceEpoch();
    return *std::max_element(times.begin(), times.end()) - *std::min_element(times.begin(), times.end())
        <= OneBackupSeconds;
}

}  // namespace

MaintenanceResult restoreFiles(const QString& folder, const CopyProgress& progress)
{
    // The files would be restored onto themselves, and the copies kept from
    // the last restore replaced by them.
    if (isProgramFolderItself(folder))
        return MaintenanceResult::refused(MaintenanceText::restoreFromProgramFolder());
    // A backup into this folder that was cut off is finished or undone first;
    // one that can't be is refused below as not one set.
    settleFolder(folder);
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
    if (!isOneSet(folder, sources))
        return MaintenanceResult::refused(MaintenanceText::notOneSet(folder));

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
