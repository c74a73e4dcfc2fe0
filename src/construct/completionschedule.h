#pragma once

#include "construct/completionsearch.h"

class RunContext;

// When the driver runs the completion search, and for how long: after a try
// that left lessons, once the run has made FirstTries tries and spent
// FirstSeconds (the tries are the fastest way on schools they finish: the
// generated schools they finish at all, they finish within 0.05 s), with a
// budget of FirstBudget seconds (the slowest first answer measured at 60
// sections took about 1 s, at 72 sections about 3 s). A search that ends undecided lets the tries go on;
// the next one comes after the next try, from that try's placement, with half
// as much budget again.
class CompletionSchedule {
public:
    static constexpr int FirstTries = 2;
    static constexpr double FirstSeconds = 0.1;
    static constexpr double FirstBudget = 8.0;

    bool due(int tries, double elapsed) const { return tries >= m_nextTries && elapsed >= m_nextSeconds; }
    CompletionOutcome run(RunContext& ctx, int tries, double elapsed);

    int searches() const { return m_searches; }
    int faults() const { return m_faults; }

private:
    int m_nextTries = FirstTries;
    double m_nextSeconds = FirstSeconds;
    double m_budget = FirstBudget;
    int m_searches = 0;
    int m_faults = 0;
};
