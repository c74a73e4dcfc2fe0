#pragma once

#include <vector>

#include "construct/cellvalue.h"
#include "store/dberror.h"

class Database;
class RunModel;
struct SchoolWeek;

// The result tables FASEL_FINAL and TEACHER_FINAL as the last construction (or
// the manual exchanges) left them, loaded into a model so that the improvement
// pass and the teacher check work with the same rules module as a run.
//
// The model gets the inputs as loadRunModel() reads them (grades, course rows,
// assignments with their stored CLASS_MAX_IN_DAY), but its teachers are the
// TEACHER_FINAL rows in stored order, with the names and limits stored there.
// Class cells are read into the section of the same ID; `sectionsMatch` tells
// whether FASEL_FINAL holds exactly the model's sections (same ID, grade and
// section number). When it does not, the stored timetable belongs to other
// data and must not be changed.
DbError loadStoredTimetable(Database& db, RunModel& model, const SchoolWeek& week, bool* sectionsMatch);

// Every class and teacher cell of a model, to find what a pass changed.
struct TimetableCells {
    std::vector<CellValue> classCells;     // section * 61 + slot
    std::vector<CellValue> teacherCells;   // teacher * 61 + slot

    static TimetableCells of(const RunModel& model);
};

// Writes the cells that differ from `before` into FASEL_FINAL (by ID) and
// TEACHER_FINAL (by TEACHER_NO) in one transaction; nothing when one fails.
DbError writeChangedCells(Database& db, const RunModel& model, const TimetableCells& before);
