#pragma once

#include <QStringList>
#include <vector>

#include "construct/completionencoding.h"
#include "construct/rules.h"

class RunModel;
class SearchClock;

struct DiagnosisResult {
    enum Answer { Impossible, Possible, Undecided };
    Answer answer = Undecided;
    std::vector<ConditionGroup> groups;   // a minimal set of groups that leaves no timetable
    QStringList lines;                    // what the screen shows (diagnosislines.h)
};

// Why no timetable exists. `model` holds the prepared school: activities and
// manual lessons in place and nothing else placed (what a try starts from).
// Every group of conditions (diagnosis groups of CompletionEncoding) is
// assumed, first on each teacher's and each section's lessons alone, then on
// the whole school; when that has no timetable, the groups the solver blamed
// are shrunk to a minimal set (one group left out at a time, kept out while
// still impossible) and turned into lines. A set found on a part is minimal
// for the whole school too: the lessons of the rest need place only while
// their weekly counts are in the set. Consecutive pairs and the
// teachers' limits, unless strict, are never blamed: they give way first.
// Each lesson of the manual table (marked in the model) is a group of its
// own: left out, it may go anywhere its assignment's lessons may.
// Impossible only when proved; Undecided when the clock ran out or stopped.
DiagnosisResult diagnoseTimetable(const RunModel& model, const RuleOptions& options, SearchClock& clock);
