#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "construct/rules.h"
#include "construct/runmodel.h"

class RunContext;
class SearchClock;

// What the completion search ended with.
struct CompletionOutcome {
    enum Answer {
        Complete,     // every lesson placed, checked, in the model
        Impossible,   // proved: no timetable exists; diagnosis holds the lines
        Undecided,    // its time ran out first
        Stopped,      // the run was asked to stop
        Invalid,      // the answer failed the checks (a fault of the search); not kept
    };
    Answer answer = Undecided;
    QStringList diagnosis;
    int pairsGivenUp = 0;      // pairs the pair stage would try that the timetable does not hold
    int pairsGivenUpAtLeast = 0;      // proved: no timetable gives up fewer
    int teacherDaysOver = 0;   // teacher-days over the daily or consecutive limits
    int teacherDaysOverAtLeast = 0;   // proved: no timetable (giving up no more pairs) has fewer
    int teacherDaysOverBefore = 0;    // of a timetable the stages completed, before it was refined
    double seconds = 0;
};

// The stage caption shown while the search runs.
QString completionCaption();

// The exact completion of a try that left lessons: the school, as the try
// started it (activities and manual lessons where the stages put them), goes
// to a SAT solver, the try's own placement as its preferred answer. A found
// timetable is written into the model through its place operations, each
// lesson checked against the test of the stage that places its kind of
// lesson; then, for a short time of its own, small exact searches bring the
// teachers within their daily and consecutive limits and give the pairs the
// pair stage would try (refineTimetable), and the manual table's cells and
// the final check follow. On any other answer the model keeps the try's
// state. `seconds` bounds the search; the run's stop ends it at once.
CompletionOutcome runCompletionSearch(RunContext& ctx, double seconds);

// The same in two parts, so that the search may run on a thread of its own
// while the tries go on. prepareCompletion (on the run's thread) takes what
// the search needs from the run: the try's state, and the school as a try
// starts it (activities and manual lessons placed, nothing else); the run's
// model stays as it was. completeTimetable works on those alone, until the
// clock says stop; on Complete, `prepared` holds the timetable.
struct CompletionStart {
    RunModel tried;
    RunModel prepared;
    RuleOptions options;
    int qualityDay = 0;   // the allowances the search aims at ("تحسين")
    int qualityRun = 0;
    bool handTable = false;
    // What the search has done with but takes time to free (a whole
    // school's solver: 15 to 25 ms at 60 sections), kept until its answer is
    // handed over; whoever runs the search frees it then.
    std::vector<std::shared_ptr<void>> spent;
};
CompletionStart prepareCompletion(RunContext& ctx);
CompletionOutcome completeTimetable(CompletionStart& start, SearchClock& clock);

// A timetable the stages completed (in the run's model), with teacher-days
// over the limits "تحسين" works to: the refinement a search-made timetable
// gets (small searches, further answers holding the teachers left over, the
// fewest days over proved as far as the time goes), from the stages'
// placement. Complete: the model holds the better timetable, checked as a
// search-made one is; otherwise (nothing over, nothing better, a stop) the
// model stays as it was. teacherDaysOverBefore tells how many there were.
CompletionOutcome refineFinishedTimetable(RunContext& ctx, SearchClock& clock);
// The teacher-days of the run's model over the limits "تحسين" works to.
int teacherDaysOverLimits(RunContext& ctx);
