#pragma once

#include <QString>
#include <QTime>

#include "store/dberror.h"

class Database;

// The school's values every screen reads, loaded from INITIAL_SCHOOL_VALUE at
// start and rewritten by the general-information screen and after a restore.
// The window thread's own: a job on another thread takes what it needs with
// its input (SchoolWeek).
struct ProgramValues {
    QString programFolder;        // the data folder; ends with '/'
    int schoolMaxDay = 5;         // 1 .. 6
    int schoolMaxClass = 7;       // 1 .. 10
    QString schoolDesc;
    QString schoolManeger;
    QString yearName;
    QString l1, l2, l3, l4;
    QString startDayName = QStringLiteral("الأحد");
    int startDayIndex = 1;        // 0 = Saturday .. 6 = Friday
    double timerRing = 3;
};

ProgramValues& programValues();

// The school's week as a construction, an improvement pass, a check or a
// completion search takes it with its input: read once on the window
// thread, never from the values above on another thread.
struct SchoolWeek {
    int days = 5;            // SCHOOL_MAX_DAY
    int periods = 7;         // SCHOOL_MAX_CLASS
    int startDayIndex = 1;   // the first day of the week, 0 = Saturday .. 6 = Friday
};
// The week of programValues() now.
SchoolWeek schoolWeek();

// The main window's bell: the next bell of the day and whether one is due.
struct BellState {
    QTime nextBellTime;
    QString nextBellText;
    bool bellPending = false;
};
BellState& bellState();

// Full path of a data file in the program folder.
QString dataFilePath(const QString& fileName);

// Sets the program folder (the folder that holds the data files).
void setProgramFolder(const QString& folder);

// Reads the first row of INITIAL_SCHOOL_VALUE into programValues().
DbError loadProgramValues(Database& db);
