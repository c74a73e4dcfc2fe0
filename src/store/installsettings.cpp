/*
 * Keeps one process-wide InstallSettings in current(), a function-local static that starts with
 * the default title and empty login fields. The loaders only read a settings file and return the
 * values; those values take effect only once they are passed to setInstallSettings.
 */
#include "store/installsettings.h"

#include <QDir>
#include <QSettings>

namespace {
InstallSettings& current()
{
    static InstallSettings settings{QStringLiteral("الجدول المدرسي"), {}, {}, {}};
    return settings;
}
}  // namespace

InstallSettings loadInstallSettings(const QString& programFolder)
{
    return loadInstallSettingsFile(QDir(programFolder).filePath(QStringLiteral("timetable.ini")));
}

InstallSettings loadInstallSettingsFile(const QString& path)
{
    QSettings ini(path, QSettings::IniFormat);
    InstallSettings s;
    s.title = ini.value(QStringLiteral("app/title")).toString();
    // A missing key and an empty value both read as an empty string, so both get the default
    // title.
    if (s.title.isEmpty())
        s.title = QStringLiteral("الجدول المدرسي");
    s.workgroupFile = ini.value(QStringLiteral("engine/workgroup")).toString();
    s.user = ini.value(QStringLiteral("engine/user")).toString();
    s.password = ini.value(QStringLiteral("engine/password")).toString();
    return s;
}

const InstallSettings& installSettings()
{
    return current();
}

void setInstallSettings(const InstallSettings& settings)
{
    current() = settings;
}

QString applicationTitle()
{
    return current().title;
}
