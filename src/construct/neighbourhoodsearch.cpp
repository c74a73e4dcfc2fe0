#include "construct/neighbourhoodsearch.h"

#include <cadical.hpp>
#include <limits>
#include <set>

#include "construct/cardinality.h"
#include "construct/clockterminator.h"
#include "construct/completionencoding.h"
#include "construct/runmodel.h"
#include "construct/searchclock.h"
#include "core/slot.h"

namespace {

// Enough for most neighbourhoods that have a better placement (their answers
// come within a few hundred conflicts); one without gives way quickly.
constexpr int NeighbourhoodConflicts = 2000;
// The question that mends every day in the neighbourhood at once has its
// answer at once or not at all: at 60
// sections with most courses in pairs, those with an answer came within a
// few milliseconds, and those left undecided took a quarter to a third of the
// small searches' time (a whole second of it on two cores).
constexpr int BroadConflicts = 300;

// The teacher-days over the limits among the teachers of the lessons.
std::set<std::pair<int, int>> daysOverOf(const CompletionRules& rules, const std::vector<PlacedLesson>& lessons)
{
    const RunModel& m = rules.model();
    std::set<int> teachers;
    for (const PlacedLesson& l : lessons)
        teachers.insert(m.assignments[l.assignment].teacher);
    std::set<std::pair<int, int>> over;
    for (const int t : teachers)
        for (int d = 0; d < m.maxDay; ++d)
            if (rules.teacherDayOver(t, d))
                over.insert({t, d});
    return over;
}

// The placement of the lifted lessons (out of the model) that answers the
// first question with an answer.
bool solve(CompletionRules& rules, const Neighbourhood& n, const std::set<std::pair<int, int>>& overBefore,
           const std::vector<int>& pairsBefore, const std::atomic<bool>& halt, std::vector<PlacedLesson>& found)
{
    CaDiCaL::Solver solver;
    tuneForTimetables(solver);
    // A small search needs few conflicts: without the stable phases it ends
    // sooner (at 60 sections the mending took about a fifth less time), and
    // sooner still when it tries a lesson in before it tries it out (about a
    // third less again, and fewer days left for a second answer).
    solver.set("stabilize", 0);
    solver.set("phase", 1);
    // The refinement's own clock decides when to halt.
    SearchClock clock(halt, std::numeric_limits<double>::infinity());
    ClockTerminator terminator(clock);
    solver.connect_terminator(&terminator);
    CnfWriter writer(solver);
    CompletionEncoding e(writer, rules.model(), rules, false);
    e.capPairs(n.pairCap);
    e.build();
    e.addSoftLimits();
    const MendTarget& target = n.target;
    const bool dayTarget = target.assignment < 0;
    // The assumptions of the last question proved to have no answer: the
    // same question again (Target after Every, where the target is the only
    // thing to mend) is not asked twice.
    std::vector<int> unanswered;
    bool proved = false;
    for (const MendAsk ask : n.asks) {
        if (clock.expired())
            return false;
        const bool every = ask == MendAsk::Every;
        std::vector<int> assumptions;
        // No teacher-day over the limits that was not before, the target's
        // day within them; no assignment with fewer pairs, the target's with one more.
        for (size_t k = 0; k < e.daysOver.size(); ++k) {
            const bool mended =
                (every && dayTarget) || (e.overTeacher[k] == target.teacher && e.overDay[k] == target.day);
            const bool free = ask == MendAsk::Trade
                              && !(size_t(e.overTeacher[k]) < n.held.size() && n.held[e.overTeacher[k]]);
            if (mended || (!free && !overBefore.count({e.overTeacher[k], e.overDay[k]})))
                assumptions.push_back(-e.daysOver[k]);
        }
        int previous = -1;
        int k = 0;
        for (size_t i = 0; i < e.pairsGivenUp.size(); ++i) {
            const int a = e.pairOwner[i];
            k = a == previous ? k + 1 : 1;
            previous = a;
            const bool mended = (every && !dayTarget) || a == target.assignment;
            if (k <= pairsBefore[a] + (mended ? 1 : 0))
                assumptions.push_back(-e.pairsGivenUp[i]);
        }
        if (proved && assumptions == unanswered)
            continue;
        for (const int lit : assumptions)
            solver.assume(lit);
        solver.limit("conflicts", every ? BroadConflicts : NeighbourhoodConflicts);
        const int answer = solver.solve();
        if (answer != SolverAnswer::Satisfiable) {
            proved = answer == SolverAnswer::Unsatisfiable;
            unanswered = std::move(assumptions);
            continue;
        }
        for (const CompletionEncoding::Lesson& l : e.lessons)
            if (solver.val(l.var) > 0)
                found.push_back(PlacedLesson{l.assignment, l.slot, l.pair});
        return true;
    }
    return false;
}

}  // namespace

void applyChange(CompletionRules& rules, const TimetableChange& change)
{
    for (const PlacedLesson& l : change.lifted)
        rules.lift(l);
    for (const PlacedLesson& l : change.found)
        rules.place(l);
}

bool searchNeighbourhood(CompletionRules& rules, const Neighbourhood& n, size_t assignments,
                         const std::atomic<bool>& halt, std::vector<PlacedLesson>& found)
{
    const std::set<std::pair<int, int>> overBefore = daysOverOf(rules, n.lifted);
    // The pairs the lifted lessons hold, per assignment: as many again.
    std::vector<int> pairsBefore(assignments, 0);
    for (const PlacedLesson& l : n.lifted) {
        pairsBefore[l.assignment] += l.pair;
        rules.lift(l);
    }
    found.clear();
    const bool solved = solve(rules, n, overBefore, pairsBefore, halt, found);
    for (const PlacedLesson& l : n.lifted)
        rules.place(l);
    return solved;
}

ModelReplica::ModelReplica(const CompletionRules& master)
    : m_model(std::make_unique<RunModel>(master.model())), m_rules(std::make_unique<CompletionRules>(master, *m_model))
{
}

ModelReplica::~ModelReplica() = default;
