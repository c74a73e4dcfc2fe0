#pragma once

#include "store/dberror.h"

class Database;
class RunModel;

// Loads everything a run needs from the main data file into the model, for a
// school of maxDay days and maxClass periods a day: grades, teachers,
// COURSE_IN_SCHOOL and TEACHER_COURSE rows; then builds the model's indexes.
// The cells start as the preparation leaves them only after prepareRun().
DbError loadRunModel(Database& db, RunModel& model, int maxDay, int maxClass);

// Reads FASEL_FINAL_HAND and TEACHER_FINAL_HAND, matched to the model's
// sections by (YEAR_NO, FASEL_NO) and teachers by TEACHER_NO; rows without a
// match are left out. Sets model.manualLoaded.
DbError loadManualTables(Database& db, RunModel& model);
