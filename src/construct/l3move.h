#pragma once

class RunContext;
class RunModel;
class Rules;

// L3_MAKE_CODE_RECORDSET: fills the free slot `slot` of the assignment's
// section with one of its lessons by one displacement: the first lesson c of
// the section (slot order) that may move to `slot` while the new lesson may
// stand where c was. c and the new lesson change their class and teacher cells
// together and COURSE_TAKE grows by 1. Both tests read the timetable before
// anything is written; false: nothing was written.
bool l3MakeCodeRecordset(RunModel& model, const Rules& rules, int assignment, int slot);

// L3_MAKE_TABLE_MOVE: for every remaining row, every free slot of its section
// in slot order gets l3MakeCodeRecordset until the row's need is met.
void l3MakeTableMove(RunContext& ctx);
