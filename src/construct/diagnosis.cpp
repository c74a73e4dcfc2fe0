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

// Conflicts a trial spends with every lesson leaning out before the solver
// goes on from the phases it saves itself. Either way alone has trials of 5
// to 10 s on some 60-section schools that the other way answers in 0.1 s.
// The first solve (mostly "impossible") goes without.
constexpr int LeaningConflicts = 500;

// SolverAnswer::Satisfiable, SolverAnswer::Unsatisfiable, or 0 when stopped.
int solveUnder(CaDiCaL::Solver& solver, const std::vector<ConditionGroup>& assumed,
               const std::vector<int>& lessonVars, SearchClock& clock)
{
    for (int v : lessonVars)
        solver.phase(-v);
    for (const ConditionGroup& g : assumed)
        solver.assume(g.literal);
    solver.limit("conflicts", LeaningConflicts);
    const int answer = solver.solve();
    for (int v : lessonVars)
        solver.unphase(v);
    if (answer != 0 || clock.expired())
        return answer;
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
    tuneForTimetables(solver);   // most trials below have an answer
    ClockTerminator terminator(clock);
    solver.connect_terminator(&terminator);
    CnfWriter writer(solver);
    CompletionEncoding encoding(writer, model, rules, true);
    encoding.build();
    std::vector<int> lessonVars;
    for (const CompletionEncoding::Lesson& l : encoding.lessons)
        lessonVars.push_back(l.var);

    const int first = solveUnder(solver, encoding.groups, {}, clock);
    if (first == SolverAnswer::Satisfiable) {
        result.answer = DiagnosisResult::Possible;
        return result;
    }
    if (first != SolverAnswer::Unsatisfiable)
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
        const int answer = solveUnder(solver, trial, lessonVars, clock);
        if (answer == SolverAnswer::Unsatisfiable) {
            // Still impossible without it: keep it out, and whatever else the solver did not need.
            std::vector<ConditionGroup> failed = failedOf(solver, trial);
            std::vector<ConditionGroup> next;
            for (size_t j = 0; j < trial.size(); ++j)
                if (j < i || std::any_of(failed.begin(), failed.end(),
                                         [&](const ConditionGroup& g) { return g.literal == trial[j].literal; }))
                    next.push_back(trial[j]);
            core = next;
        } else if (answer == SolverAnswer::Satisfiable) {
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
