#include "maintenance/filesteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "store/filerepair.h"

namespace FileSteps {

namespace {

std::atomic<int> failAt{0};
std::atomic<int> stopAt{0};
std::atomic<bool> stopped{false};
std::atomic<int> taken{0};

// False when the step is the one a test asked to fail, or comes after the
// point where a test stopped the program.
bool stepAllowed()
{
    const int n = ++taken;
    if (stopAt.load() > 0 && n >= stopAt.load())
        stopped = true;
    if (stopped.load())
        return false;
    return failAt.load() == 0 || n != failAt.load();
}

// The failure a step reports when a test refused it.
DbError refusedStep(const QString& path)
{
    return DbError::make(EngineError::DiskError, QStringLiteral("(test) ") + path);
}

std::string nativeName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

DbError syncPath(const QString& path, bool folder)
{
    const int fd = ::open(nativeName(path).c_str(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDWR);
    if (fd < 0)
        return systemError(errno, path);
    const bool ok = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    return ok ? DbError{} : systemError(err, path);
}

DbError syncFolderOf(const QString& path)
{
    return syncPath(QFileInfo(path).absolutePath(), true);
}

// Writes all of `size` bytes; false with errno set on failure.
bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Creates `target` (it must not exist) for writing; -1 with the failure in `e`.
int createNew(const QString& target, DbError& e)
{
    const int fd = ::open(nativeName(target).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        e = errno == EEXIST ? DbError::make(EngineError::TargetExists, target) : systemError(errno, target);
    return fd;
}

}  // namespace

DbError systemError(int err, const QString& path)
{
    int number = EngineError::DiskError;
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        number = EngineError::NoDiskSpace;
        break;
    case EISDIR:
    case ENOTDIR:
    case ENOTEMPTY:
    case EEXIST:
        number = FileError::PathTaken;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        number = FileError::PermissionDenied;
        break;
    case ENOENT:
        number = EngineError::FileNotFound;
        break;
    case ENAMETOOLONG:
    case EINVAL:
        number = FileError::BadFileName;
        break;
    case EBUSY:
    case ETXTBSY:
        number = EngineError::FileInUse;
        break;
    default:
        break;
    }
    return DbError::make(number, QString::fromLocal8Bit(std::strerror(err)) + QStringLiteral(": ") + path);
}

DbError flush(const QString& path)
{
    return syncPath(path, false);
}

DbError flushFolder(const QString& folder)
{
    return syncPath(folder, true);
}

DbError copy(const QString& source, const QString& target)
{
    if (QFileInfo::exists(target))
        return DbError::make(EngineError::TargetExists, target);
    if (!stepAllowed())
        return refusedStep(target);
    // Written here rather than by QFile::copy, which goes through a temporary
    // file of its own and a rename: a copy cut short leaves only its target.
    const int in = ::open(nativeName(source).c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return systemError(errno, source);
    DbError e;
    const int out = createNew(target, e);
    if (out < 0) {
        ::close(in);
        return e;
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            e = systemError(errno, source);
            break;
        }
        if (n == 0)
            break;
        if (!writeAll(out, buffer, n)) {
            e = systemError(errno, target);
            break;
        }
    }
    if (!e && ::fsync(out) != 0)
        e = systemError(errno, target);
    ::close(in);
    ::close(out);
    if (e)
        QFile::remove(target);
    return e;
}

DbError compactInto(const QString& source, const QString& target)
{
    if (!stepAllowed())
        return refusedStep(target);
    // The engine says no more than "unable to open" when it can't create the
    // file: try the name first, for the system's own reason.
    DbError e;
    const int probe = createNew(target, e);
    if (probe < 0)
        return e;
    ::close(probe);
    QFile::remove(target);
    if (DbError c = FileRepair::compact(source, target); c) {
        QFile::remove(target);
        return c;
    }
    // VACUUM INTO leaves the new file in the system's buffers.
    if (DbError f = flush(target); f) {
        QFile::remove(target);
        return f;
    }
    return {};
}

DbError renameOver(const QString& source, const QString& target)
{
    if (!stepAllowed())
        return refusedStep(target);
    std::error_code ec;
    std::filesystem::rename(nativeName(source), nativeName(target), ec);
    if (ec)
        return systemError(ec.value(), target);
    // The new name itself must survive a power cut.
    syncFolderOf(target);
    return {};
}

DbError makeFolder(const QString& path)
{
    if (!stepAllowed())
        return refusedStep(path);
    if (QFileInfo(path).isDir())
        return {};
    if (::mkdir(nativeName(path).c_str(), 0755) != 0)
        return systemError(errno, path);
    syncFolderOf(QFileInfo(path).absoluteFilePath());
    return {};
}

DbError writeFile(const QString& path, const QByteArray& bytes)
{
    if (!stepAllowed())
        return refusedStep(path);
    DbError e;
    const int fd = createNew(path, e);
    if (fd < 0)
        return e;
    if (!writeAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0)
        e = systemError(errno, path);
    ::close(fd);
    if (e) {
        QFile::remove(path);
        return e;
    }
    return syncFolderOf(path);
}

void remove(const QString& path)
{
    if (stopped.load())
        return;
    QFile::remove(path);
}

void failStep(int k)
{
    failAt = k;
    stopAt = 0;
    stopped = false;
    taken = 0;
}

void stopBeforeStep(int k)
{
    failAt = 0;
    stopAt = k;
    stopped = false;
    taken = 0;
}

int stepsTaken()
{
    return taken.load();
}

}  // namespace FileSteps
