#pragma once

#include <QString>

// Where the program keeps its data files and which timetable.ini it reads.
//
// A program whose own folder is writable (a build folder, a copy on a
// removable disk) keeps everything beside the executable. An installed one
// (its folder not writable, or under /usr) keeps the data files in the user's
// data folder (~/.local/share/timetable) and reads timetable.ini from the
// user's configuration folder (~/.config/timetable), falling back to the
// installed default (<prefix>/share/timetable/timetable.ini). A folder named
// on the command line (--data) or in TIMETABLE_DATA_DIR replaces the data
// folder in both cases.
namespace DataFolder {

inline constexpr char EnvironmentVariable[] = "TIMETABLE_DATA_DIR";

struct Location {
    QString dataFolder;    // absolute, without a trailing '/'
    QString settingsFile;  // the timetable.ini to read (it may be missing)
};

// True when the program may keep its data in its own folder.
bool programFolderIsWritable(const QString& programFolder);

// The location for a program in `programFolder`; `chosenFolder` is the
// folder of --data (empty when none was given). The user's data folder is
// created when it is used.
Location locate(const QString& programFolder, const QString& chosenFolder = {});
Location locate(const QString& programFolder, bool programFolderWritable, const QString& chosenFolder);

}  // namespace DataFolder
