#pragma once

#include <QString>

#include "store/dberror.h"

class Database;

// The school's general information, the single row of INITIAL_SCHOOL_VALUE.
struct SchoolInfo {
    QString country;     // L_1
    QString ministry;    // L_2
    QString area;        // L_3
    QString center;      // L_4
    QString schoolName;  // SCHOOL_DESC
    QString yearName;    // YEAR_NAME
    QString maneger;     // SCHOOL_MANEGER
    int maxDay = 5;      // SCHOOL_MAX_DAY
    int maxClass = 7;    // SCHOOL_MAX_CLASS
    QString startDayName;

    bool operator==(const SchoolInfo&) const = default;

    // The values the program runs with now.
    static SchoolInfo current();

    // The week's bounds: 1 .. 6 days and 1 .. 10 periods.
    static int clampDays(int value);
    static int clampPeriods(int value);
    // Beeps of a bell: a negative count becomes 1; 0 rings until stopped.
    static int clampRing(int value);

    // Writes the row and, once it is stored, the program-wide values, so
    // screens opened afterwards see the new week.
    DbError save(Database& db) const;
    // Stores the number of beeps of a bell, in the row and in memory.
    static DbError saveTimerRing(Database& db, double ring);
};
