#pragma once

#include <memory>

#include "construct/completionsearch.h"

class RunContext;

// When the driver runs the completion search, and for how long.
//
// The first search starts after FirstTries tries that left lessons, on a
// thread of its own, from the last try's placement, with a budget of
// FirstBudget seconds (the slowest first answer measured at 60 sections took
// about 1 s, at 72 sections about 3 s). The tries go on beside it: they are
// the fastest way on the schools they finish (the generated schools they
// finish at all, they finish within 0.05 s), and a try that finishes first
// ends the run and the search with it. Once the run has spent FirstSeconds,
// or the search has its answer, the run waits for that answer.
//
// A search that ends undecided lets the tries go on; the next one comes after
// the next try, from that try's placement, with half as much budget again,
// and the run waits for it at once.
class CompletionSchedule {
public:
    static constexpr int FirstTries = 2;
    static constexpr double FirstSeconds = 0.1;
    static constexpr double FirstBudget = 8.0;

    CompletionSchedule();
    ~CompletionSchedule();   // stops a search under way and waits for its thread
    CompletionSchedule(const CompletionSchedule&) = delete;
    CompletionSchedule& operator=(const CompletionSchedule&) = delete;

    // Back to the start of a run (a search under way is stopped).
    void reset();

    // A search is due to start after the run's `tries`-th try.
    bool startDue(int tries) const { return !running() && tries >= m_nextTries; }
    // Takes what the search needs from the run (on the run's thread) and
    // starts it on its own.
    void start(RunContext& ctx, int tries, double elapsed);
    bool running() const { return m_search != nullptr; }
    // The tries have had their time beside the search under way (or the
    // search due to start).
    bool triesHadTheirTime(double elapsed) const { return elapsed >= m_nextSeconds; }
    // The run is to wait for the search under way: it has its answer, or the
    // tries have had their time.
    bool waitDue(double elapsed) const;
    // Waits for the answer, the search's caption shown, passing the run's
    // stop on; a complete timetable goes into the run's model.
    CompletionOutcome wait(RunContext& ctx);
    // Stops a search under way and forgets it.
    void cancel();

    int searches() const { return m_searches; }
    int faults() const { return m_faults; }

private:
    struct Search;
    std::unique_ptr<Search> m_search;
    std::unique_ptr<Search> m_answered;   // the last search waited for, its thread perhaps still freeing
    int m_nextTries = FirstTries;
    double m_nextSeconds = FirstSeconds;
    double m_budget = FirstBudget;
    int m_searches = 0;
    int m_faults = 0;
};
