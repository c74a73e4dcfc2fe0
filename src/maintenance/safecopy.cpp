#include "maintenance/safecopy.h"

#include <QFileInfo>

#include "maintenance/filecheck.h"
#include "maintenance/filesteps.h"
#include "store/database.h"

QString newCopyName(const QString& path)
{
    return path + QStringLiteral(".~new");
}

QString formerCopyName(const QString& path)
{
    return path + QStringLiteral(".~old");
}

namespace {

struct Pending {
    Replacement r;
    bool targetExisted = false;
    bool replaced = false;
};

void report(const CopyProgress& progress, int file, int percent)
{
    if (progress)
        progress(file, percent);
}

void removeTemporaries(const QList<Pending>& files)
{
    for (const Pending& p : files) {
        FileSteps::remove(newCopyName(p.r.target));
        if (!p.r.setAside.isEmpty())
            FileSteps::remove(newCopyName(p.r.setAside));
    }
}

// Puts the former versions back over the targets already replaced. A former
// copy that cannot be put back stays where it is, for the user to find.
void putBack(QList<Pending>& files)
{
    for (Pending& p : files) {
        if (!p.replaced)
            continue;
        if (!p.targetExisted) {
            FileSteps::remove(p.r.target);
            p.replaced = false;
        } else if (!FileSteps::renameOver(formerCopyName(p.r.target), p.r.target)) {
            p.replaced = false;
        }
    }
}

void removeFormerCopies(const QList<Pending>& files)
{
    for (const Pending& p : files) {
        if (!p.replaced)
            FileSteps::remove(formerCopyName(p.r.target));
    }
}

}  // namespace

DbError replaceFiles(const QList<Replacement>& set, const CopyProgress& progress)
{
    QList<Pending> files;
    for (const Replacement& r : set) {
        Pending p;
        p.r = r;
        p.r.source = QFileInfo(r.source).absoluteFilePath();
        p.r.target = QFileInfo(r.target).absoluteFilePath();
        if (!r.setAside.isEmpty())
            p.r.setAside = QFileInfo(r.setAside).absoluteFilePath();
        p.targetExisted = QFileInfo::exists(p.r.target);
        files << p;
    }

    // Nothing changes before every source is sound and no target is in use.
    for (int i = 0; i < files.size(); ++i) {
        const Replacement& r = files[i].r;
        if (Database::openConnections(r.target) > 0)
            return DbError::make(EngineError::FileInUse, r.target);
        if (DbError e = checkDataFile(r.source, r.kind); e)
            return e;
        report(progress, i, 10);
    }

    // A journal left by a crash would be played back into the new file after
    // the rename: let the engine settle it on the former file first.
    for (const Pending& p : files) {
        if (p.targetExisted && QFileInfo::exists(p.r.target + QStringLiteral("-journal"))) {
            Database settle;
            settle.open(p.r.target);
        }
    }

    // Leftovers of a run cut off by a power failure are ours and stand for nothing.
    removeTemporaries(files);
    for (const Pending& p : files)
        FileSteps::remove(formerCopyName(p.r.target));

    auto fail = [&](const DbError& e) {
        removeTemporaries(files);
        removeFormerCopies(files);
        return e;
    };

    for (int i = 0; i < files.size(); ++i) {
        const Replacement& r = files[i].r;
        const QString fresh = newCopyName(r.target);
        if (DbError e = FileSteps::compactInto(r.source, fresh); e)
            return fail(e);
        report(progress, i, 40);
        if (DbError e = checkDataFile(fresh, r.kind); e)
            return fail(e);
        report(progress, i, 60);
        if (files[i].targetExisted) {
            if (DbError e = FileSteps::copy(r.target, formerCopyName(r.target)); e)
                return fail(e);
            if (!r.setAside.isEmpty()) {
                if (DbError e = FileSteps::copy(r.target, newCopyName(r.setAside)); e)
                    return fail(e);
            }
        }
        report(progress, i, 80);
    }

    for (int i = 0; i < files.size(); ++i) {
        const Replacement& r = files[i].r;
        if (DbError e = FileSteps::renameOver(newCopyName(r.target), r.target); e) {
            putBack(files);
            return fail(e);
        }
        files[i].replaced = true;
        report(progress, i, 95);
    }
    for (int i = 0; i < files.size(); ++i) {
        const Replacement& r = files[i].r;
        if (r.setAside.isEmpty() || !files[i].targetExisted)
            continue;
        if (DbError e = FileSteps::renameOver(newCopyName(r.setAside), r.setAside); e) {
            putBack(files);
            return fail(e);
        }
    }
    for (Pending& p : files)
        p.replaced = false;
    removeFormerCopies(files);
    removeTemporaries(files);
    for (int i = 0; i < files.size(); ++i)
        report(progress, i, 100);
    return {};
}
