#pragma once

class RunContext;

// MAKE_TOGATHER_NEW: consecutive pairs (kind "2") of the courses given in pairs,
// for every assignment of a grade in the school, in YEAR_NO, FASEL order (rows
// that tie by TEACHER_COURSE.ID). Per assignment at most TOGATHER_NUMBER / 2
// pairs and no more than the periods still open; each pair gets up to 250
// random attempts and never spans a break. With ChkDeleteTeacherRules ticked a
// teacher's unsuitable cells ("0") do not stop a pair, but a cell that already
// holds a lesson always does, so each teacher cell keeps one lesson.
void makeTogatherNew(RunContext& ctx);

// The random attempts one pair gets.
inline constexpr int PairAttempts = 250;
