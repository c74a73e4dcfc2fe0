#include "construct/teacherfloors.h"

#include <algorithm>
#include <cadical.hpp>

#include "construct/cardinality.h"
#include "construct/clockterminator.h"
#include "construct/completionencoding.h"
#include "construct/coreminimum.h"

namespace {

// The teacher's lessons alone on a solver of their own (nothing else of the
// school searched), each question within `conflicts`.
class TeacherAlone {
public:
    TeacherAlone(const CompletionRules& rules, int teacher, SearchClock& clock, int conflicts)
        : m_terminator(clock), m_w(m_solver), m_e(m_w, rules.model(), rules, false), m_conflicts(conflicts)
    {
        const RunModel& m = rules.model();
        std::vector<bool> only(m.assignments.size(), false);
        for (size_t a = 0; a < m.assignments.size(); ++a)
            if (m.assignments[a].teacher == teacher)
                only[a] = m_any = true;
        if (!m_any)
            return;
        tuneForTimetables(m_solver);
        m_solver.connect_terminator(&m_terminator);
        m_e.restrictTo(only);
        m_e.setAbort([&clock] { return clock.expired(); });
        m_e.build();
    }
    // The teacher has lessons, all encoded.
    bool ready() const { return m_any && !m_e.aborted(); }
    CnfWriter& writer() { return m_w; }
    CompletionEncoding& encoding() { return m_e; }

    // The fewest of `lits` true under `fixed`, from below (CoreMinimum):
    // what is proved when a question runs out of conflicts or time; -1 where
    // nothing answers `fixed`.
    int fewest(const std::vector<int>& lits, const std::vector<int>& fixed, SearchClock& clock)
    {
        CoreMinimum fewest(m_w, lits);
        CoreMinimum::Step step = CoreMinimum::Raised;
        while (step == CoreMinimum::Raised && !clock.expired())
            step = fewest.step(
                fixed,
                [this](const std::vector<int>& assumptions) {
                    for (int lit : assumptions)
                        m_solver.assume(lit);
                    if (m_conflicts > 0)
                        m_solver.limit("conflicts", m_conflicts);
                    return m_solver.solve();
                },
                [this](int lit) { return m_solver.failed(lit); });
        return step == CoreMinimum::NoAnswer ? -1 : fewest.atLeast();
    }

private:
    CaDiCaL::Solver m_solver;
    ClockTerminator m_terminator;
    CnfWriter m_w;
    CompletionEncoding m_e;
    const int m_conflicts;
    bool m_any = false;
};

}  // namespace

int teacherFloor(const CompletionRules& rules, int teacher, int pairsAtMost, SearchClock& clock, int conflicts)
{
    TeacherAlone alone(rules, teacher, clock, conflicts);
    if (!alone.ready())
        return 0;
    CompletionEncoding& e = alone.encoding();
    std::vector<bool> mine(rules.model().teachers.size(), false);
    mine[teacher] = true;
    e.addSoftLimits(mine);
    if (e.daysOver.empty())
        return 0;
    std::vector<int> count;
    const std::vector<int> pairs = alone.writer().atMostAssumptions(count, e.pairsGivenUp, pairsAtMost);
    return alone.fewest(e.daysOver, pairs, clock);
}

int teacherPairsFloor(const CompletionRules& rules, int teacher, SearchClock& clock, int conflicts)
{
    TeacherAlone alone(rules, teacher, clock, conflicts);
    if (!alone.ready() || alone.encoding().pairsGivenUp.empty())
        return 0;
    return std::max(0, alone.fewest(alone.encoding().pairsGivenUp, {}, clock));
}

TeacherFloors::TeacherFloors(const CompletionRules& rules, const SearchClock& clock)
    : m_model(rules.model()), m_rules(rules, m_model), m_searchClock(clock), m_floor(m_model.teachers.size()),
      m_held(m_model.teachers.size()), m_done(m_model.teachers.size(), false),
      m_pairsFloor(m_model.teachers.size(), 0), m_clock(clock.endingWith(m_halt))
{
    // The teachers with the most lessons to place first: their limits are
    // the ones the lessons press against.
    std::vector<int> lessons(m_model.teachers.size(), 0);
    for (const Assignment& a : m_model.assignments)
        if (!a.deleted && !a.activity && a.teacher >= 0)
            lessons[a.teacher] += std::max(0, a.need());
    // Strict limits leave no day over to count.
    for (int t = 0; t < int(lessons.size()) && !m_rules.limitsHard(); ++t)
        if (lessons[t] > 0)
            m_order.push_back(t);
    std::stable_sort(m_order.begin(), m_order.end(), [&lessons](int x, int y) { return lessons[x] > lessons[y]; });
    start({}, m_order);
}

TeacherFloors::~TeacherFloors()
{
    halt();
}

void TeacherFloors::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void TeacherFloors::halt()
{
    m_halt = true;
    if (m_thread.joinable())
        m_thread.join();
}

int TeacherFloors::sum() const
{
    int n = 0;
    for (const std::atomic<int>& f : m_floor)
        n += f.load(std::memory_order_relaxed);
    return n;
}

void TeacherFloors::allowPairsGivenUp(int pairs, const std::vector<int>& othersGiveUp)
{
    if (pairs <= 0)
        return;
    halt();
    // Every teacher gives up at least the pairs its own lessons must: a
    // teacher's share of the `pairs` is what the others leave it (or what
    // `othersGiveUp` leaves it, where that is less). (With
    // every teacher allowed all of them, the floors of schools of 60
    // sections with most courses in pairs that give pairs up came to 0 to
    // 2; with its share, to 1 to 8. In two sets of 20 runs the days proved
    // over at least went from 37 to 102 and from 57 to 99, and the mean run
    // from 6.58 to 6.07 s and from 5.12 to 4.68 s; at 40 sections the median
    // run went from 1.96 to 1.40 s and from 2.52 to 1.81 s.)
    int mustGiveUp = 0;
    for (const int p : m_pairsFloor)
        mustGiveUp += p;
    // A teacher left none keeps its floor with every pair held.
    std::vector<int> again;
    std::vector<int> allowed(m_model.teachers.size(), 0);
    for (const int t : m_order) {
        const int others = std::max(mustGiveUp - m_pairsFloor[t],
                                    size_t(t) < othersGiveUp.size() ? othersGiveUp[t] : 0);
        allowed[t] = std::max(m_pairsFloor[t], pairs - others);
        if (!m_done[t] || (m_floor[t] > 0 && allowed[t] > 0)) {
            again.push_back(t);
            m_floor[t] = 0;
            m_done[t] = false;
        }
    }
    m_halt = false;
    m_clock = m_searchClock.endingWith(m_halt);
    start(std::move(allowed), std::move(again));
}

void TeacherFloors::start(std::vector<int> pairsAtMost, std::vector<int> teachers)
{
    m_thread = std::thread([this, pairsAtMost = std::move(pairsAtMost), teachers = std::move(teachers)] {
        const bool held = pairsAtMost.empty();
        for (const int t : teachers) {
            if (m_clock.expired())
                break;
            const int floor = teacherFloor(m_rules, t, held ? 0 : pairsAtMost[t], m_clock, Conflicts);
            if (m_clock.expired())
                break;
            m_floor[t] = std::max(0, floor);
            if (held) {
                m_held[t] = std::max(0, floor);
                if (floor < 0)
                    m_pairsFloor[t] = teacherPairsFloor(m_rules, t, m_clock, Conflicts);
            }
            m_done[t] = floor >= 0;
        }
    });
}
