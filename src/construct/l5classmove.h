#pragma once

class RunContext;

// L5_MAKE_TABLE_CLASS_MOVE: per section of the remaining rows (a row of the
// same grade and section as the last one processed is skipped), the first
// movable lesson that may move into a free slot (free slots outer, lessons
// inner, slot order) moves there, so another slot becomes free. Places nothing.
void l5MakeTableClassMove(RunContext& ctx);

// L5_MAKE_TABLE_CLASS_MOVE_2: the same shift, kept only when the slot it frees
// can then be filled with a lesson of the row by L4_MAKE_CODE_RECORDSET;
// otherwise the shift is undone and the next one is tried.
void l5MakeTableClassMove2(RunContext& ctx);
