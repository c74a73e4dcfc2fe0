#pragma once

class RunContext;

// MAKE_TABLE_NASAT_BEGIN_1: every activity course of a grade in the school, in
// COURSE_IN_SCHOOL.ID order, at the first slots its conditions allow (up to its
// weekly count), in every section of the grade and in the cells of every teacher
// assigned to it, whatever those cells held (a later activity overwrites an
// earlier one in shared slots). COURSE_TAKE is not changed.
void makeTableNasatBegin1(RunContext& ctx);
