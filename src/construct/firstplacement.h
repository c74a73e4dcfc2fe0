#pragma once

class RunContext;

// L1_MAKE_FIRST_TABLE_1: the first placement of single lessons. Assignments of
// grades in the school that are not activities, fewest suitable teacher slots
// first (TEACHER_ALL), then fewest allowed course slots (COURSE_IN_WEEK), then
// the larger weekly count (COURSE_COUNT), rows that tie by TEACHER_COURSE.ID.
// Per row: DAY_1 random slot draws, then a scan of the week, placing kind "1"
// lessons where the class cell is free, the course allowed, the teacher cell
// "-1" and the section's per-day maximum not yet reached.
void l1MakeFirstTable1(RunContext& ctx);
