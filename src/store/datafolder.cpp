/*
 * Decides where the data files live and which settings file is read. The data folder is the chosen
 * folder, else the environment variable, else the program folder when writable, else the user's
 * data folder, which is then created. Settings come from the program folder when it is writable,
 * else from the user configuration, the installed share folder or the program folder, first found.
 * A chosen data folder's own timetable.ini takes precedence over both.
 */
#include "store/datafolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DataFolder {

namespace {
const QString SettingsName = QStringLiteral("timetable.ini");
const QString FolderName = QStringLiteral("timetable");

QString clean(const QString& folder)
{
    // Makes the path absolute against the current folder and drops ".", ".." and doubled
    // separators: "/opt/app/../app/" becomes "/opt/app".
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// The user's own timetable.ini when there is one, else the installed default,
// else the one beside the program.
QString installedSettings(const QString& programFolder)
{
    const QString user = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                             .filePath(FolderName + QLatin1Char('/') + SettingsName);
    if (QFileInfo::exists(user))
        return user;
    const QString installed =
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/timetable/") + SettingsName));
    if (QFileInfo::exists(installed))
        return installed;
    // This path is returned even when no file is there.
    return QDir(programFolder).filePath(SettingsName);
}
}  // namespace

bool programFolderIsWritable(const QString& programFolder)
{
    const QString folder = clean(programFolder);
    // Root may write anywhere: a program under /usr counts as installed.
    if (folder == QStringLiteral("/usr") || folder.startsWith(QStringLiteral("/usr/")))
        return false;
    return QFileInfo(folder).isWritable();
}

Location locate(const QString& programFolder, const QString& chosenFolder)
{
    return locate(programFolder, programFolderIsWritable(programFolder), chosenFolder);
}

Location locate(const QString& programFolder, bool programFolderWritable, const QString& chosenFolder)
{
    const QString program = clean(programFolder);
    const QString settings = programFolderWritable ? QDir(program).filePath(SettingsName) : installedSettings(program);
    QString chosen = chosenFolder;
    // An empty chosen folder falls back to the environment variable.
    if (chosen.isEmpty())
        chosen = qEnvironmentVariable(EnvironmentVariable);
    if (!chosen.isEmpty()) {
        // A school's own folder may carry its own settings.
        const QString own = QDir(chosen).filePath(SettingsName);
        return {clean(chosen), QFileInfo::exists(own) ? own : settings};
    }
    if (programFolderWritable)
        return {program, settings};
    const QString user = clean(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                   .filePath(FolderName));
    // The user's data folder is created before it is returned; mkpath accepts a folder that
    // already exists.
    QDir().mkpath(user);
    return {user, settings};
}

}  // namespace DataFolder
