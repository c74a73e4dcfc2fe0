#include "construct/completionschedule.h"

#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "construct/runcontext.h"
#include "construct/searchclock.h"
#include "construct/searchtrace.h"

// A search under way: its own copy of the school, the flag that halts it,
// its answer and its thread, which frees what the search has done with once
// the answer is handed over (beside the run's writing of it). Destroying it
// halts the search and waits for the thread.
struct CompletionSchedule::Search {
    CompletionStart start;
    std::atomic<bool> halt{false};
    std::promise<CompletionOutcome> answer;
    std::future<CompletionOutcome> outcome = answer.get_future();
    std::thread thread;

    ~Search()
    {
        halt = true;
        if (thread.joinable())
            thread.join();
    }
    bool answered() const { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

CompletionSchedule::CompletionSchedule() = default;
CompletionSchedule::~CompletionSchedule() = default;

void CompletionSchedule::reset()
{
    m_search.reset();
    m_answered.reset();
    m_nextTries = FirstTries;
    m_nextSeconds = FirstSeconds;
    m_budget = FirstBudget;
    m_searches = 0;
    m_faults = 0;
}

void CompletionSchedule::start(RunContext& ctx, int tries, double elapsed)
{
    ++m_searches;
    searchTrace("search %d starts after try %d", m_searches + 0, tries);
    m_answered.reset();
    m_search = std::make_unique<Search>();
    m_search->start = prepareCompletion(ctx);
    Search* s = m_search.get();
    const double budget = m_budget;
    s->thread = std::thread([s, budget] {
        SearchClock clock(s->halt, budget);
        try {
            s->answer.set_value(completeTimetable(s->start, clock));
        } catch (...) {
            s->answer.set_exception(std::current_exception());
        }
        s->start.spent.clear();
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
    searchTrace("search answered: %d", int(o.answer));
    if (o.answer == CompletionOutcome::Complete)
        ctx.model() = std::move(m_search->start.prepared);
    if (o.answer == CompletionOutcome::Invalid) {
        ++m_faults;
        qWarning("completion search: its timetable failed the checks; the tries go on");
    }
    // Its thread may still be freeing what the search has done with.
    m_answered = std::move(m_search);
    return o;
}

void CompletionSchedule::cancel()
{
    m_search.reset();
}
