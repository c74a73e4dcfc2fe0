#pragma once

class RunContext;
class RunModel;
class Rules;

// L4_MAKE_CODE_RECORDSET: fills the free slot `slot` of the assignment's
// section by a two-step chain: a lesson c1 at S moves to `slot`, a lesson c2
// at U (another cell text than c1's) moves to S, and the new lesson takes U.
// The first S, then the first U in slot order for which all three tests hold
// on the timetable as it stands; the chain is written whole (class and teacher
// cells together, COURSE_TAKE + 1) or not at all.
bool l4MakeCodeRecordset(RunModel& model, const Rules& rules, int assignment, int slot);

// L4_MAKE_TABLE_MOVE: for every remaining row, the first `need` free slots of
// its section in slot order each get one l4MakeCodeRecordset, filled or not.
void l4MakeTableMove(RunContext& ctx);
