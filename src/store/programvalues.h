#pragma once

#include <QString>
#include <QTime>

#include "store/dberror.h"

class Database;

// The school's values every screen reads, loaded from INITIAL_SCHOOL_VALUE at
// start and rewritten by the general-information screen and after a restore.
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

    // Bell state of the main window.
    QTime nextBellTime;
    QString nextBellText;
    bool bellPending = false;
};

ProgramValues& programValues();

// Full path of a data file in the program folder.
QString dataFilePath(const QString& fileName);

// Sets the program folder (the folder that holds the data files).
void setProgramFolder(const QString& folder);

// Reads the first row of INITIAL_SCHOOL_VALUE into programValues().
DbError loadProgramValues(Database& db);
