#include "construct/completionschedule.h"

#include <QtGlobal>

CompletionOutcome CompletionSchedule::run(RunContext& ctx, int tries, double elapsed)
{
    ++m_searches;
    const CompletionOutcome o = runCompletionSearch(ctx, m_budget);
    if (o.answer == CompletionOutcome::Invalid) {
        ++m_faults;
        qWarning("completion search: its timetable failed the checks; the tries go on");
    }
    m_nextTries = tries + 1;
    m_nextSeconds = elapsed;
    m_budget *= 1.5;
    return o;
}
