#include "construct/completionschedule.h"

#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <future>

#include "construct/runcontext.h"
#include "construct/searchclock.h"

// A search under way: its own copy of the school, the flag that halts it and
// its thread's answer. Destroying it halts the search and waits for it.
struct CompletionSchedule::Search {
    CompletionStart start;
    std::atomic<bool> halt{false};
    std::future<CompletionOutcome> outcome;

    ~Search()
    {
        halt = true;
        if (outcome.valid())
            outcome.wait();
    }
    bool answered() const { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

CompletionSchedule::CompletionSchedule() = default;
CompletionSchedule::~CompletionSchedule() = default;

void CompletionSchedule::reset()
{
    m_search.reset();
    m_nextTries = FirstTries;
    m_nextSeconds = FirstSeconds;
    m_budget = FirstBudget;
    m_searches = 0;
    m_faults = 0;
}

void CompletionSchedule::start(RunContext& ctx, int tries, double elapsed)
{
    ++m_searches;
    m_search = std::make_unique<Search>();
    m_search->start = prepareCompletion(ctx);
    Search* s = m_search.get();
    const double budget = m_budget;
    s->outcome = std::async(std::launch::async, [s, budget] {
        SearchClock clock(s->halt, budget);
        return completeTimetable(s->start, clock);
    });
    // The next search, should this one end undecided, and when the run
    // waits for this one: once the first has had the tries' time beside it,
    // every later one at once.
    if (m_searches > 1)
        m_nextSeconds = elapsed;
    m_nextTries = tries + 1;
    m_budget *= 1.5;
}

bool CompletionSchedule::waitDue(double elapsed) const
{
    return running() && (triesHadTheirTime(elapsed) || m_search->answered());
}

CompletionOutcome CompletionSchedule::wait(RunContext& ctx)
{
    ctx.observer().stageCaption(completionCaption());
    do {
        if (!ctx.keepRunning())
            m_search->halt = true;
    } while (m_search->outcome.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
    CompletionOutcome o = m_search->outcome.get();
    if (o.answer == CompletionOutcome::Complete)
        ctx.model() = std::move(m_search->start.prepared);
    if (o.answer == CompletionOutcome::Invalid) {
        ++m_faults;
        qWarning("completion search: its timetable failed the checks; the tries go on");
    }
    m_search.reset();
    return o;
}

void CompletionSchedule::cancel()
{
    m_search.reset();
}
