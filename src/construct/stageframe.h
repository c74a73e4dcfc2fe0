#pragma once

#include <functional>

class RunContext;
struct RemainingEntry;

// The walk every repair stage makes over the remaining lessons.
//
// The rows are REMAINING_BY_NEED as RunModel::remainingByNeed() gives them
// when the stage starts: the largest need first, rows of equal need in the
// REMAINING_LESSONS order (YEAR, FASEL, COURSE by name, then TEACHER_COURSE.ID).
// That order decides which lesson is repaired first. The list is a snapshot:
// a row's need keeps the value it had when the stage started.
//
// The progress bar gets the number of rows (when there are any) and one step
// after each row. Rows whose need is not positive are passed over (a row with
// more lessons than its weekly count must never be placed again), and so are
// rows whose section, teacher or course row no longer exists.
//
// Returns false when the run was asked to stop (the stage ends at once).
bool walkRemainingByNeed(RunContext& ctx, const std::function<void(const RemainingEntry&)>& row);
