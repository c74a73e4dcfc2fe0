#include "maintenance/safecopy.h"

#include <QFileInfo>

#include "maintenance/filecheck.h"
#include "maintenance/filesteps.h"
#include "maintenance/setswitch.h"
#include "store/database.h"

namespace {

void report(const CopyProgress& progress, int file, int percent)
{
    if (progress)
        progress(file, percent);
}

// The one folder every path of the list stands in; empty when they differ.
QString folderOfAll(const QStringList& paths)
{
    QString folder;
    for (const QString& p : paths) {
        const QString f = QFileInfo(p).absolutePath();
        if (!folder.isEmpty() && f != folder)
            return {};
        folder = f;
    }
    return folder;
}

}  // namespace

DbError replaceFiles(const QList<Replacement>& set, const CopyProgress& progress, SetRecord record)
{
    QList<Replacement> files;
    QStringList targets;
    QStringList asides;
    for (const Replacement& r : set) {
        Replacement a = r;
        a.source = QFileInfo(r.source).absoluteFilePath();
        a.target = QFileInfo(r.target).absoluteFilePath();
        if (!r.setAside.isEmpty()) {
            a.setAside = QFileInfo(r.setAside).absoluteFilePath();
            asides << a.setAside;
        }
        targets << a.target;
        files << a;
    }
    const QString targetFolder = folderOfAll(targets);
    const QString asideFolder = folderOfAll(asides);
    if (targetFolder.isEmpty() || (!asides.isEmpty() && asideFolder.isEmpty()))
        return DbError::make(EngineError::InvalidPath, targets.join(QLatin1Char('\n')));

    // Nothing changes before every source is sound and no target is in use.
    for (int i = 0; i < files.size(); ++i) {
        const Replacement& r = files[i];
        if (Database::openConnections(r.target) > 0)
            return DbError::make(EngineError::FileInUse, r.target);
        if (const QFileInfo t(r.target); t.exists() && !t.isFile())
            return DbError::make(FileError::PathTaken, r.target);
        if (DbError e = checkDataFile(r.source, r.kind); e)
            return e;
        report(progress, i, 10);
    }

    // A switch cut off earlier is finished or undone before this one begins.
    if (DbError e = settleFolder(targetFolder); e)
        return e;
    if (!asideFolder.isEmpty()) {
        if (DbError e = settleFolder(asideFolder); e)
            return e;
    }

    // A journal left by a crash would be played back into the new file after
    // the rename: let the engine settle it on the former file first.
    for (const Replacement& r : files) {
        if (QFileInfo::exists(r.target) && QFileInfo::exists(r.target + QStringLiteral("-journal"))) {
            Database settle;
            settle.open(r.target);
        }
    }

    SetSwitch newSet(targetFolder, record == SetRecord::Kept);
    for (int i = 0; i < files.size(); ++i) {
        const Replacement& r = files[i];
        if (DbError e = newSet.stage(r.source, r.kind, QFileInfo(r.target).fileName(), SetSwitch::Make::Compact); e)
            return e;
        report(progress, i, 60);
    }

    // The former files to be kept stand whole in their own names before any
    // target changes.
    SetSwitch kept(asideFolder);
    for (int i = 0; i < files.size(); ++i) {
        const Replacement& r = files[i];
        if (!r.setAside.isEmpty() && QFileInfo::exists(r.target)) {
            if (DbError e = kept.stage(r.target, r.kind, QFileInfo(r.setAside).fileName(), SetSwitch::Make::Copy); e)
                return e;
        }
        report(progress, i, 80);
    }
    if (!kept.isEmpty()) {
        if (DbError e = kept.commit(); e)
            return e;
    }

    if (DbError e = newSet.commit(); e)
        return e;
    for (int i = 0; i < files.size(); ++i)
        report(progress, i, 100);
    return {};
}
