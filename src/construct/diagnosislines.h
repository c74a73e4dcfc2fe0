#pragma once

#include <QStringList>
#include <vector>

#include "construct/completionencoding.h"

class RunModel;

// The lines that tell the user why no timetable exists: one per teacher,
// section or course the minimal set of groups names, then one line of what
// would help. `model` is the prepared model the groups were found on.
QStringList diagnosisLines(const RunModel& model, const std::vector<ConditionGroup>& groups);
