#pragma once

#include "store/dberror.h"

class Database;
class RunModel;

// Writes the model back in one transaction: FASEL_FINAL and TEACHER_FINAL
// rebuilt with the model's cells in their stored texts, TEACHERS.TEACHER_ALL,
// and the TEACHER_COURSE counters (COURSE_COUNT, COURSE_TAKE, TOGATHER_TAKE,
// TEACHER_ALL, CLASS_MAX_IN_DAY, COURSE_IN_WEEK); the assignments the
// preparation removed are deleted. Nothing is written when any step fails.
DbError writeRunModel(Database& db, const RunModel& model);
