#pragma once

class RunModel;

// ADD_HAND_TABLE: COURSE_TAKE = COURSE_TAKE_HAND in every assignment; the
// manual-table mark CELL_CODE("يدوي", -1) in every result class cell whose
// manual cell has a value and every result teacher cell whose manual cell holds
// a lesson. The model's manual tables must be loaded.
void addHandTable(RunModel& model);

// ADD_HAND_TABLE_PUT: the manual lessons themselves over the marks; cells
// without a manual lesson keep what the try made.
void addHandTablePut(RunModel& model);
