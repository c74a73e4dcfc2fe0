#include "construct/diagnosis.h"

#include <algorithm>
#include <cadical.hpp>

#include "construct/cardinality.h"
#include "construct/completionrules.h"
#include "construct/diagnosislines.h"
#include "construct/runmodel.h"
#include "construct/searchclock.h"

namespace {
class ClockTerminator : public CaDiCaL::Terminator {
public:
    explicit ClockTerminator(SearchClock& clock) : m_clock(clock) {}
    bool terminate() override { return m_clock.expired(); }

private:
    SearchClock& m_clock;
};

// 10 satisfiable, 20 unsatisfiable, 0 stopped.
int solveUnder(CaDiCaL::Solver& solver, const std::vector<ConditionGroup>& assumed)
{
    for (const ConditionGroup& g : assumed)
        solver.assume(g.literal);
    return solver.solve();
}

std::vector<ConditionGroup> failedOf(CaDiCaL::Solver& solver, const std::vector<ConditionGroup>& assumed)
{
    std::vector<ConditionGroup> failed;
    for (const ConditionGroup& g : assumed)
        if (solver.failed(g.literal))
            failed.push_back(g);
    return failed;
}
}  // namespace

DiagnosisResult diagnoseTimetable(RunModel& model, const RuleOptions& options, SearchClock& clock)
{
    DiagnosisResult result;
    // Only read here.
    const CompletionRules rules(model, options);
    CaDiCaL::Solver solver;
    solver.configure("sat");   // most trials below have an answer
    solver.set("phase", 0);
    // Local search between restarts costs more than it finds on these
    // timetables.
    solver.set("walk", 0);
    ClockTerminator terminator(clock);
    solver.connect_terminator(&terminator);
    CnfWriter writer(solver);
    CompletionEncoding encoding(writer, model, rules, true);
    encoding.build();
    // No forced phases: "phase 0" already starts every lesson out, and phases
    // forced for good would keep the solver from saving the ones a trial found
    // (the next trial starts from there): four times slower.

    const int first = solveUnder(solver, encoding.groups);
    if (first == 10) {
        result.answer = DiagnosisResult::Possible;
        return result;
    }
    if (first != 20)
        return result;

    std::vector<ConditionGroup> core = failedOf(solver, encoding.groups);
    // Weekly counts last: a count is the lesson itself, the other conditions
    // are what the user is likelier to change.
    std::stable_sort(core.begin(), core.end(), [](const ConditionGroup& a, const ConditionGroup& b) {
        return (a.kind == ConditionGroup::WeeklyCount) < (b.kind == ConditionGroup::WeeklyCount);
    });
    for (size_t i = 0; i < core.size();) {
        std::vector<ConditionGroup> trial = core;
        trial.erase(trial.begin() + long(i));
        const int answer = solveUnder(solver, trial);
        if (answer == 20) {
            // Still impossible without it: keep it out, and whatever else the solver did not need.
            std::vector<ConditionGroup> failed = failedOf(solver, trial);
            std::vector<ConditionGroup> next;
            for (size_t j = 0; j < trial.size(); ++j)
                if (j < i || std::any_of(failed.begin(), failed.end(),
                                         [&](const ConditionGroup& g) { return g.literal == trial[j].literal; }))
                    next.push_back(trial[j]);
            core = next;
        } else if (answer == 10) {
            ++i;
        } else {
            break;   // out of time: the set stands as it is, not shrunk further
        }
    }
    result.answer = DiagnosisResult::Impossible;
    result.groups = core;
    result.lines = diagnosisLines(model, core);
    return result;
}
