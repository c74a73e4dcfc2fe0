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

// What the questions are asked on: the solver and its encoding, the lessons
// that stay (assumed where they stand; none where the encoding holds the
// lifted lessons alone), the teacher-days over before, the pairs held before
// per assignment, and the teachers and assignments of the lifted lessons.
struct AskFrame {
    CaDiCaL::Solver& solver;
    const CompletionEncoding& e;
    std::vector<int> staying;
    std::set<std::pair<int, int>> overBefore;
    std::vector<int> pairsBefore;
    std::vector<bool> teacherIn;
    std::vector<bool> assignmentIn;
};

// The teachers and the assignments of the lifted lessons.
void markLifted(const RunModel& m, const Neighbourhood& n, AskFrame& f)
{
    f.teacherIn.assign(m.teachers.size(), false);
    f.assignmentIn.assign(m.assignments.size(), false);
    for (const PlacedLesson& l : n.lifted) {
        f.teacherIn[m.assignments[l.assignment].teacher] = true;
        f.assignmentIn[l.assignment] = true;
    }
}

// The neighbourhood's questions in turn: true, the answer in the solver,
// for the first with an answer.
bool ask(AskFrame& f, const Neighbourhood& n, SearchClock& clock)
{
    const CompletionEncoding& e = f.e;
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
        // day within them (every day, for Every); no assignment with fewer
        // pairs, the target's with one more. Only the days of the lifted
        // lessons' teachers: no other day can change.
        for (size_t k = 0; k < e.daysOver.size(); ++k) {
            const int teacher = e.overTeacher[k];
            if (!f.teacherIn[teacher])
                continue;
            const bool mended = (every && dayTarget) || (teacher == target.teacher && e.overDay[k] == target.day);
            const bool free = ask == MendAsk::Trade && !(size_t(teacher) < n.held.size() && n.held[teacher]);
            if (mended || (!free && !f.overBefore.count({teacher, e.overDay[k]})))
                assumptions.push_back(-e.daysOver[k]);
        }
        int previous = -1;
        int k = 0;
        for (size_t i = 0; i < e.pairsGivenUp.size(); ++i) {
            const int a = e.pairOwner[i];
            k = a == previous ? k + 1 : 1;
            previous = a;
            const bool mended = (every && !dayTarget && f.assignmentIn[a]) || a == target.assignment;
            if (k <= f.pairsBefore[a] + (mended ? 1 : 0))
                assumptions.push_back(-e.pairsGivenUp[i]);
        }
        if (proved && assumptions == unanswered)
            continue;
        for (const int lit : f.staying)
            f.solver.assume(lit);
        for (const int lit : assumptions)
            f.solver.assume(lit);
        f.solver.limit("conflicts", every ? BroadConflicts : NeighbourhoodConflicts);
        const int answer = f.solver.solve();
        if (answer == SolverAnswer::Satisfiable)
            return true;
        proved = answer == SolverAnswer::Unsatisfiable;
        unanswered = std::move(assumptions);
    }
    return false;
}

// The placement of the lifted lessons (out of the model) that answers the
// first question with an answer, on a solver of its own.
bool solve(CompletionRules& rules, const Neighbourhood& n, const std::set<std::pair<int, int>>& overBefore,
           const std::vector<int>& pairsBefore, const std::atomic<bool>& halt, std::vector<PlacedLesson>& found,
           const std::function<bool()>& keepRunning)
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
    SearchClock clock(keepRunning, halt, std::numeric_limits<double>::infinity());
    ClockTerminator terminator(clock);
    solver.connect_terminator(&terminator);
    CnfWriter writer(solver);
    CompletionEncoding e(writer, rules.model(), rules, false);
    e.capPairs(n.pairCap);
    e.build();
    e.addSoftLimits();
    AskFrame f{solver, e, {}, overBefore, pairsBefore, {}, {}};
    markLifted(rules.model(), n, f);
    if (!ask(f, n, clock))
        return false;
    for (const CompletionEncoding::Lesson& l : e.lessons)
        if (solver.val(l.var) > 0)
            found.push_back(PlacedLesson{l.assignment, l.slot, l.pair});
    return true;
}

long long lessonKey(int assignment, int slot, bool pair)
{
    return (static_cast<long long>(assignment) * RunModel::SlotStride + slot) * 2 + (pair ? 1 : 0);
}

}  // namespace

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

void applyChange(CompletionRules& rules, const TimetableChange& change)
{
    for (const PlacedLesson& l : change.lifted)
        rules.lift(l);
    for (const PlacedLesson& l : change.found)
        rules.place(l);
}

bool searchNeighbourhood(CompletionRules& rules, const Neighbourhood& n, size_t assignments,
                         const std::atomic<bool>& halt, std::vector<PlacedLesson>& found,
                         const std::function<bool()>& keepRunning)
{
    const std::set<std::pair<int, int>> overBefore = daysOverOf(rules, n.lifted);
    // The pairs the lifted lessons hold, per assignment: as many again.
    std::vector<int> pairsBefore(assignments, 0);
    for (const PlacedLesson& l : n.lifted) {
        pairsBefore[l.assignment] += l.pair;
        rules.lift(l);
    }
    found.clear();
    const bool solved = solve(rules, n, overBefore, pairsBefore, halt, found, keepRunning);
    for (const PlacedLesson& l : n.lifted)
        rules.place(l);
    return solved;
}

ModelReplica::ModelReplica(const CompletionRules& master)
    : m_model(std::make_unique<RunModel>(master.model())), m_rules(std::make_unique<CompletionRules>(master, *m_model))
{
}

ModelReplica::~ModelReplica() = default;

WholeSchoolSearch::WholeSchoolSearch(CaDiCaL::Solver& solver, const CompletionEncoding& encoding,
                                     CaDiCaL::Terminator* own, const std::vector<PlacedLesson>& placed)
    : m_solver(solver), m_e(encoding), m_own(own), m_on(encoding.lessons.size(), false)
{
    for (size_t i = 0; i < m_e.lessons.size(); ++i) {
        const CompletionEncoding::Lesson& l = m_e.lessons[i];
        m_index.emplace(lessonKey(l.assignment, l.slot, l.pair), int(i));
        if (size_t(l.assignment) >= m_pairCap.size())
            m_pairCap.resize(l.assignment + 1, 0);
    }
    for (const int a : m_e.pairOwner) {
        if (size_t(a) >= m_pairCap.size())
            m_pairCap.resize(a + 1, 0);
        ++m_pairCap[a];
    }
    m_complete = set(placed, true);
    m_solver.disconnect_terminator();
}

WholeSchoolSearch::~WholeSchoolSearch()
{
    m_solver.disconnect_terminator();
    if (m_own)
        m_solver.connect_terminator(m_own);
}

int WholeSchoolSearch::indexOf(const PlacedLesson& l) const
{
    const auto it = m_index.find(lessonKey(l.assignment, l.slot, l.pair));
    return it == m_index.end() ? -1 : it->second;
}

bool WholeSchoolSearch::set(const std::vector<PlacedLesson>& lessons, bool on)
{
    bool all = true;
    for (const PlacedLesson& l : lessons) {
        const int i = indexOf(l);
        if (i < 0)
            all = false;
        else
            m_on[i] = on;
    }
    return all;
}

void WholeSchoolSearch::apply(const TimetableChange& change)
{
    set(change.lifted, false);
    m_complete = set(change.found, true) && m_complete;
}

int WholeSchoolSearch::search(CompletionRules& rules, const Neighbourhood& n, const std::atomic<bool>& halt,
                              std::vector<PlacedLesson>& found, const std::function<bool()>& keepRunning)
{
    if (!m_complete)
        return -1;
    const RunModel& m = rules.model();
    std::vector<bool> lifted(m_e.lessons.size(), false);
    for (const PlacedLesson& l : n.lifted) {
        const int i = indexOf(l);
        if (i < 0 || !m_on[i])
            return -1;
        lifted[i] = true;
    }
    AskFrame f{m_solver, m_e, {}, {}, std::vector<int>(m.assignments.size(), 0), {}, {}};
    for (size_t i = 0; i < m_e.lessons.size(); ++i) {
        if (!m_on[i])
            continue;
        const CompletionEncoding::Lesson& l = m_e.lessons[i];
        if (!lifted[i])
            f.staying.push_back(l.var);
        // A timetable with more pairs than the clauses let the assignment hold is no answer here.
        if (l.pair && size_t(l.assignment) < f.pairsBefore.size()
            && ++f.pairsBefore[l.assignment] > m_pairCap[l.assignment])
            return -1;
    }
    f.overBefore = daysOverOf(rules, n.lifted);
    markLifted(m, n, f);
    SearchClock clock(keepRunning, halt, std::numeric_limits<double>::infinity());
    ClockTerminator terminator(clock);
    m_solver.connect_terminator(&terminator);
    const bool answered = ask(f, n, clock);
    m_solver.disconnect_terminator();
    if (!answered)
        return 0;
    for (size_t i = 0; i < m_e.lessons.size(); ++i)
        if ((!m_on[i] || lifted[i]) && m_solver.val(m_e.lessons[i].var) > 0)
            found.push_back(PlacedLesson{m_e.lessons[i].assignment, m_e.lessons[i].slot, m_e.lessons[i].pair});
    return 1;
}
