/*
 * Names the three maintained files and answers questions about folders by path. File lookups
 * tolerate letter case. Folder identity is decided by the file system, not by comparing strings,
 * so links and ".." resolve to the same folder.
 */
#include "maintenance/datafilenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "store/programvalues.h"

const QList<MaintainedFile>& maintainedFiles()
{
    // Backup, restore and compaction all take this order: saved index, main, print.
    static const QList<MaintainedFile> files{
        {FileName::SavedIndex, DataFile::SavedIndex},
        {FileName::Main, DataFile::Main},
        {FileName::Print, DataFile::Print},
    };
    return files;
}

QString findIgnoringCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // The exact spelling is tried first; the listing is read only when that misses.
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    // Hidden and system files are included. When several names differ only in case, the first
    // match in the listing's order wins.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString fileInFolder(const QString& folder, const QString& name)
{
    const QString found = findIgnoringCase(folder, name);
    // With no match, the caller still gets a usable path in the given spelling, for example as a
    // copy target.
    return found.isEmpty() ? QDir(folder).filePath(name) : found;
}

namespace {
bool sameFolder(const QString& a, const QString& b)
{
    std::error_code ec;
    // equivalent() compares the objects the paths point at. Any error, such as a missing path,
    // counts as "not the same".
    const bool same = std::filesystem::equivalent(QFile::encodeName(a).toStdString(), QFile::encodeName(b).toStdString(), ec);
    return !ec && same;
}
}  // namespace

bool isProgramFolder(const QString& folder)
{
    const QString program = programValues().programFolder;
    if (sameFolder(folder, program))
        return true;
    // Its "Database" subfolder, in any letter case.
    const QDir dir(program);
    // Subfolders are listed so that "database" or "DATABASE" is matched as well, each compared by
    // identity to the given folder.
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.compare(QStringLiteral("Database"), Qt::CaseInsensitive) == 0 && sameFolder(folder, dir.filePath(entry)))
            return true;
    }
    return false;
}

bool isProgramFolderItself(const QString& folder)
{
    return sameFolder(folder, programValues().programFolder);
}

bool isRootFolder(const QString& folder)
{
    return sameFolder(folder, QStringLiteral("/"));
}

bool isValidFolderName(const QString& name)
{
    const QString n = name.trimmed();
    // Trimming comes first, so " .. " is rejected as "..", and a name of only spaces counts as
    // empty. Both slash kinds and the NUL character are refused.
    return !n.isEmpty() && n != QLatin1String(".") && n != QLatin1String("..") && !n.contains(QLatin1Char('/'))
        && !n.contains(QLatin1Char('\\')) && !n.contains(QChar(0));
}
