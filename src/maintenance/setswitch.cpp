#include "maintenance/setswitch.h"

#include <QDir>
#include <QFileInfo>

#include "maintenance/datafilenames.h"
#include "maintenance/filecheck.h"
#include "maintenance/filesteps.h"
#include "store/database.h"
#include "store/programvalues.h"

namespace {

QString stagedName(const QString& path)
{
    return path + QStringLiteral(".~new");
}

QString formerName(const QString& path)
{
    return path + QStringLiteral(".~old");
}

bool isLeftover(const QString& name)
{
    return name.endsWith(QLatin1String(".~new")) || name.endsWith(QLatin1String(".~old"))
        || name.endsWith(QLatin1String(".~new-journal"));
}

// Removes what a switch leaves beside its files once it has ended or never
// began. True when there was anything.
bool tidy(const QString& folder)
{
    const QDir dir(folder);
    bool any = false;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isLeftover(name)) {
            FileSteps::remove(dir.filePath(name));
            any = true;
        }
    }
    return any;
}

// Removes the staged and former copies of the switch's own files.
void removeCopies(const QDir& dir, const SetManifest& m)
{
    for (const SetMember& f : m.files) {
        FileSteps::remove(stagedName(dir.filePath(f.name)));
        FileSteps::remove(formerName(dir.filePath(f.name)));
    }
}

// The switch can be finished: each new file is either still staged or
// already in place, and matches the journal.
bool canFinish(const QDir& dir, const SetManifest& m)
{
    for (const SetMember& f : m.files) {
        const QString target = dir.filePath(f.name);
        if (!fileMatches(stagedName(target), f.size, f.checksum) && !fileMatches(target, f.size, f.checksum))
            return false;
    }
    return true;
}

// The journal becomes the folder's manifest, or goes; then the former copies.
DbError endSwitch(const QDir& dir, const SetManifest& m)
{
    const QString journal = dir.filePath(journalFileName());
    if (m.kept) {
        if (DbError e = FileSteps::renameOver(journal, dir.filePath(manifestFileName())); e)
            return e;
    } else {
        FileSteps::remove(journal);
        FileSteps::flushFolder(dir.path());
    }
    removeCopies(dir, m);
    return {};
}

DbError finishSwitch(const QDir& dir, const SetManifest& m)
{
    for (const SetMember& f : m.files) {
        const QString target = dir.filePath(f.name);
        if (fileMatches(stagedName(target), f.size, f.checksum)) {
            if (DbError e = FileSteps::renameOver(stagedName(target), target); e)
                return e;
        }
    }
    return endSwitch(dir, m);
}

// Puts every former file back (a file that was not there goes again), then
// removes the journal and the leftovers.
DbError undoSwitch(const QDir& dir, const SetManifest& m)
{
    for (const SetMember& f : m.files) {
        const QString target = dir.filePath(f.name);
        if (!f.formerExisted) {
            if (fileMatches(target, f.size, f.checksum))
                FileSteps::remove(target);
            continue;
        }
        if (fileMatches(target, f.formerSize, f.formerChecksum))
            continue;
        if (!fileMatches(formerName(target), f.formerSize, f.formerChecksum))
            return DbError::make(EngineError::Damaged, target);
        if (DbError e = FileSteps::renameOver(formerName(target), target); e)
            return e;
    }
    FileSteps::remove(dir.filePath(journalFileName()));
    FileSteps::flushFolder(dir.path());
    removeCopies(dir, m);
    return {};
}

}  // namespace

SetSwitch::SetSwitch(const QString& folder, bool keepManifest) : m_folder(QFileInfo(folder).absoluteFilePath())
{
    m_manifest.kept = keepManifest;
}

SetSwitch::~SetSwitch()
{
    if (m_pending)
        removeCopies(QDir(m_folder), m_manifest);
}

DbError SetSwitch::stage(const QString& source, DataFile kind, const QString& name, Make make)
{
    const QString target = QDir(m_folder).filePath(name);
    const QString staged = stagedName(target);
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isFile())
        return DbError::make(FileError::PathTaken, target);
    FileSteps::remove(staged);
    SetMember member;
    member.name = name;
    DbError e = make == Make::Compact ? FileSteps::compactInto(source, staged) : FileSteps::copy(source, staged);
    if (!e && make == Make::Compact)
        e = checkDataFile(staged, kind);
    if (!e && !fileDigest(staged, member.size, member.checksum))
        e = DbError::make(EngineError::DiskError, staged);
    if (!e && existing.exists()) {
        FileSteps::remove(formerName(target));
        e = FileSteps::copy(target, formerName(target));
        member.formerExisted = true;
        if (!e && !fileDigest(formerName(target), member.formerSize, member.formerChecksum))
            e = DbError::make(EngineError::DiskError, formerName(target));
    }
    if (e) {
        FileSteps::remove(staged);
        FileSteps::remove(formerName(target));
        return e;
    }
    m_manifest.files << member;
    return {};
}

DbError SetSwitch::commit()
{
    const QDir dir(m_folder);
    m_manifest.id = newSetId();
    if (DbError e = FileSteps::writeFile(dir.filePath(journalFileName()), m_manifest.toBytes()); e)
        return e;
    // From here the journal stands for the switch: a failure puts the former
    // set back, and what can't be put back now is settled at the next open.
    m_pending = false;
    for (const SetMember& f : m_manifest.files) {
        const QString target = dir.filePath(f.name);
        if (DbError e = FileSteps::renameOver(stagedName(target), target); e) {
            undoSwitch(dir, m_manifest);
            return e;
        }
    }
    if (DbError e = endSwitch(dir, m_manifest); e) {
        undoSwitch(dir, m_manifest);
        return e;
    }
    return {};
}

DbError settleFolder(const QString& folder, Settled* what)
{
    Settled found = Settled::Clean;
    const QDir dir(folder);
    if (!dir.exists()) {
        if (what)
            *what = found;
        return {};
    }
    const QString journal = dir.filePath(journalFileName());
    if (QFileInfo::exists(journal)) {
        SetManifest m;
        const bool whole = SetManifest::read(journal, m);
        // A file a screen holds open is never replaced under it.
        for (const SetMember& f : m.files) {
            if (Database::openConnections(dir.filePath(f.name)) > 0)
                return DbError::make(EngineError::FileInUse, dir.filePath(f.name));
        }
        if (!whole) {
            // Cut off while the journal was written: nothing was switched yet.
            FileSteps::remove(journal);
            found = Settled::Tidied;
        } else if (canFinish(dir, m)) {
            if (DbError e = finishSwitch(dir, m); e)
                return e;
            found = Settled::Finished;
        } else {
            if (DbError e = undoSwitch(dir, m); e)
                return e;
            found = Settled::Undone;
        }
    }
    if (tidy(folder) && found == Settled::Clean)
        found = Settled::Tidied;
    if (what)
        *what = found;
    return {};
}

DbError settleDataFolder(const QString& folder)
{
    if (DbError e = settleFolder(folder); e)
        return e;
    return settleFolder(QDir(folder).filePath(RestoreKeepFolderName));
}

DbError settleProgramFolder()
{
    return settleDataFolder(programValues().programFolder);
}
