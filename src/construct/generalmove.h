#pragma once

class RunModel;
class Rules;

// The exchange routines that take one lesson of a teacher away from its slot
// (day, period) of a section, to free the teacher and the section there.
// `sectionId` is the section's ID as the teacher's cell names it (-1, an
// activity, never moves); `teacher` is the teacher's model index. The lesson
// is read from the section's class cell; a lesson of kind "2" never moves.
// Every move goes through Rules::canMove in mode 1 for each lesson that moves,
// all tests read the timetable before the move is written, and class and
// teacher cells change together. False: nothing was written.

// GENERAL_MOVE_2_WAY: the first slot B on another day (days, then periods,
// in order) that is free and takes the lesson, or that holds a movable lesson
// of another teacher with which it can swap.
bool generalMove2Way(RunModel& model, const Rules& rules, int sectionId, int teacher, int day, int period);

// GENERAL_MOVE_2_WAY_TAHSEEN: the same, but B may also lie on the lesson's own day.
bool generalMove2WayTahseen(RunModel& model, const Rules& rules, int sectionId, int teacher, int day, int period);

// GENERAL_MOVE_3_WAY: the first B on another day that is free and takes the
// lesson; or, when B holds a movable lesson d that the lesson may replace, the
// first X of the whole week (B excluded) holding a movable lesson e of another
// teacher, such that d may go to X and e to the lesson's slot: the rotation
// lesson -> B, d -> X, e -> the lesson's slot. The direct swap is not tried.
bool generalMove3Way(RunModel& model, const Rules& rules, int sectionId, int teacher, int day, int period);
