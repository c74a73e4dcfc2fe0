/*
 * Loads the stored timetable into a model, runs the improvement pass on it and writes back only
 * the cells that differ from a snapshot taken before the pass. Nothing runs when loading fails or
 * the tables do not match, and nothing is written unless a lesson moved.
 */
#include "construct/improvementrun.h"

#include "construct/runcontext.h"
#include "construct/runmodel.h"
#include "construct/storedtimetable.h"
#include "store/programvalues.h"

ImprovementRun runImprovementPass(Database& db, const SchoolWeek& week, RunObserver& observer, int maxDayValue,
                                  int maxClassValue)
{
    ImprovementRun result;
    RunModel model;
    result.error = loadStoredTimetable(db, model, week, &result.tablesMatch);
    if (result.error.failed() || !result.tablesMatch)
        return result;
    const TimetableCells before = TimetableCells::of(model);
    RunContext ctx(model, observer);
    ctx.setAllowances(maxDayValue, maxClassValue);
    result.outcome = generalMoveTeachers(ctx);
    if (result.outcome.improved)
        result.error = writeChangedCells(db, model, before);
    return result;
}
