#pragma once

#include <QString>
#include <QVariant>

#include "store/dberror.h"

class Database;
class RunModel;
struct SchoolWeek;
struct TeacherInfo;

// Loads everything a run needs from the main data file into the model, for a
// school of the week's days and periods a day (the run's input, never read
// from the window's values): grades, teachers, COURSE_IN_SCHOOL and
// TEACHER_COURSE rows; then builds the model's indexes.
// The cells start as the preparation leaves them only after prepareRun().
DbError loadRunModel(Database& db, RunModel& model, const SchoolWeek& week);

// Reads FASEL_FINAL_HAND and TEACHER_FINAL_HAND, matched to the model's
// sections by (YEAR_NO, FASEL_NO) and teachers by TEACHER_NO; rows without a
// match are left out. Sets model.manualLoaded.
DbError loadManualTables(Database& db, RunModel& model);

// The columns a teacher row of TEACHERS or TEACHER_FINAL starts with, as the
// loaders read them (TEACHER_NO .. TEACHER_ALL, eight), and the teacher such a
// row describes; its slots are left to the caller.
QString teacherRowColumns();
TeacherInfo teacherOfRow(const QVariantList& r);
