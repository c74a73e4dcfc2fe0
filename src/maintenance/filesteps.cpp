#include "maintenance/filesteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "store/filerepair.h"

namespace FileSteps {

namespace {

std::atomic<int> failAt{0};
std::atomic<int> taken{0};

// False when the step is the one a test asked to fail.
bool stepAllowed()
{
    const int n = ++taken;
    return failAt.load() == 0 || n != failAt.load();
}

std::string nativeName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

DbError syncPath(const QString& path, bool folder)
{
    const int fd = ::open(nativeName(path).c_str(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDWR);
    if (fd < 0)
        return DbError::make(EngineError::DiskError, path);
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok ? DbError{} : DbError::make(EngineError::DiskError, path);
}

DbError syncFolderOf(const QString& path)
{
    return syncPath(QFileInfo(path).absolutePath(), true);
}

}  // namespace

DbError flush(const QString& path)
{
    return syncPath(path, false);
}

DbError copy(const QString& source, const QString& target)
{
    if (QFileInfo::exists(target))
        return DbError::make(EngineError::TargetExists, target);
    if (!stepAllowed())
        return DbError::make(EngineError::DiskError, target);
    if (!QFile::copy(source, target)) {
        QFile::remove(target);
        return DbError::make(QFileInfo::exists(source) ? EngineError::DiskError : EngineError::FileNotFound, source);
    }
    if (DbError e = flush(target); e) {
        QFile::remove(target);
        return e;
    }
    return {};
}

DbError compactInto(const QString& source, const QString& target)
{
    if (!stepAllowed())
        return DbError::make(EngineError::DiskError, target);
    if (DbError e = FileRepair::compact(source, target); e) {
        QFile::remove(target);
        return e;
    }
    // VACUUM INTO leaves the new file in the system's buffers.
    if (DbError e = flush(target); e) {
        QFile::remove(target);
        return e;
    }
    return {};
}

DbError renameOver(const QString& source, const QString& target)
{
    if (!stepAllowed())
        return DbError::make(EngineError::DiskError, target);
    std::error_code ec;
    std::filesystem::rename(nativeName(source), nativeName(target), ec);
    if (ec)
        return DbError::make(EngineError::DiskError, QString::fromStdString(ec.message()) + QLatin1Char(' ') + target);
    // The new name itself must survive a power cut.
    syncFolderOf(target);
    return {};
}

DbError makeFolder(const QString& path)
{
    if (!stepAllowed())
        return DbError::make(EngineError::InvalidPath, path);
    if (QFileInfo(path).isDir())
        return {};
    if (!QDir().mkdir(path))
        return DbError::make(EngineError::InvalidPath, path);
    return {};
}

void remove(const QString& path)
{
    QFile::remove(path);
}

void failStep(int k)
{
    failAt = k;
    taken = 0;
}

int stepsTaken()
{
    return taken.load();
}

}  // namespace FileSteps
