#pragma once

#include <QString>

#include "store/dberror.h"

class Database;
class RunObserver;

// The improvement pass after a complete construction, for the benchmark:
// runs it on the stored result tables with the allowances (MAX_DAY_VALUE on
// the daily limit, MAX_CLASS_VALUE on the consecutive limit) and returns the
// JSON fields of the teacher-days over the limits before and after, e.g.
//   , "over_limits_before":{"consecutive":4,"daily":1,"teachers":3},
//     "over_limits_after":{...}, "improved_teachers":2, "improve_seconds":0.004
DbError improveAndReport(Database& db, RunObserver& observer, int maxDayValue, int maxClassValue, QString& json);
