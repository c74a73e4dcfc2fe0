#pragma once

#include <vector>

class RunContext;
class RunModel;

// L6_MAKE_HOW_MANY_CHOICE: the periods c (1 .. SCHOOL_MAX_CLASS, c != period,
// in increasing order) whose lesson, if it left the day, would let the teacher
// (model index) take a lesson at (day, period) within TEACHER_MAX_TOGETHER.
// No allowance is added. These are the entries 1 .. n of CHOICE_PERIODS.
std::vector<int> l6MakeHowManyChoice(const RunModel& model, int teacher, int day, int period);

// L6_MAKE_TABLE: places at most one lesson per remaining row in a free slot of
// its section where the obstacle is the row's teacher: the teacher's other
// lesson at that slot, or one of the teacher's lessons that day whose leaving
// keeps the run within the limit, is moved to another day by GENERAL_MOVE_2_WAY
// or GENERAL_MOVE_3_WAY, then the lesson is placed. A free slot on a day that
// already holds the lesson is passed over. Returns true when at least one
// free slot was passed over for that reason (the driver's last loop goes on).
bool l6MakeTable(RunContext& ctx);
