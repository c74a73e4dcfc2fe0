#pragma once

#include "construct/improvement.h"
#include "store/dberror.h"

class Database;
class RunObserver;
struct SchoolWeek;

// How the improvement pass ended.
struct ImprovementRun {
    DbError error;
    bool tablesMatch = true;    // false: the stored timetable belongs to other data; nothing was done
    ImprovementOutcome outcome;
};

// The improvement pass behind "تحسين": loads the stored result tables of the
// main file, runs GENERAL_MOVE_TEACHERS on them with the allowances
// MAX_DAY_VALUE (on TEACHER_MAX_IN_DAY) and MAX_CLASS_VALUE (on
// TEACHER_MAX_TOGETHER) and the observer's override boxes, and writes the
// changed cells back in one transaction (also when the pass was stopped:
// every move is whole).
ImprovementRun runImprovementPass(Database& db, const SchoolWeek& week, RunObserver& observer, int maxDayValue,
                                  int maxClassValue);
