#pragma once

#include <QString>

// Settings of the installation, kept in timetable.ini beside the program:
// the application title and the database login of the original data files.
struct InstallSettings {
    QString title;
    QString workgroupFile;
    QString user;
    QString password;
};

// Reads timetable.ini from the program folder; missing values stay empty,
// except the title, which falls back to a plain name.
InstallSettings loadInstallSettings(const QString& programFolder);
// The same from a named settings file (DataFolder::locate decides which).
InstallSettings loadInstallSettingsFile(const QString& path);

// The settings in force (read once at start; tests may set them).
const InstallSettings& installSettings();
void setInstallSettings(const InstallSettings& settings);

// The application title shown on message boxes and the main window.
QString applicationTitle();
