/*
 * Walks the stage's snapshot of remaining rows, calls the stage's callback for each row that still
 * has need and whose section, teacher and course row exist, and advances the progress after every
 * row.
 */
#include "construct/stageframe.h"

#include "construct/runcontext.h"
#include "construct/runmodel.h"

bool walkRemainingByNeed(RunContext& ctx, const std::function<void(const RemainingEntry&)>& row)
{
    const std::vector<RemainingEntry> rows = ctx.model().remainingByNeed();
    // With no rows no progress range is set, and the result still reports a pending stop request.
    if (rows.empty())
        return !ctx.stopRequested();
    ctx.beginProgress(int(rows.size()));
    for (const RemainingEntry& e : rows) {
        const Assignment& a = ctx.model().assignments[e.assignment];
        if (e.need > 0 && a.section >= 0 && a.teacher >= 0 && a.courseRow >= 0)
            row(e);
        if (!ctx.step())
            return false;
    }
    return true;
}
