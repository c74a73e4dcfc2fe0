#include "construct/teacherfloors.h"

#include <algorithm>
#include <cadical.hpp>

#include "construct/cardinality.h"
#include "construct/clockterminator.h"
#include "construct/completionencoding.h"
#include "construct/coreminimum.h"

int teacherFloor(const CompletionRules& rules, int teacher, int pairsAtMost, SearchClock& clock, int conflicts)
{
    const RunModel& m = rules.model();
    std::vector<bool> only(m.assignments.size(), false);
    bool any = false;
    for (size_t a = 0; a < m.assignments.size(); ++a)
        if (m.assignments[a].teacher == teacher)
            only[a] = any = true;
    if (!any)
        return 0;
    CaDiCaL::Solver solver;
    tuneForTimetables(solver);
    ClockTerminator terminator(clock);
    solver.connect_terminator(&terminator);
    CnfWriter w(solver);
    CompletionEncoding e(w, m, rules, false);
    e.restrictTo(only);
    e.setAbort([&clock] { return clock.expired(); });
    e.build();
    if (e.aborted())
        return 0;
    std::vector<bool> mine(m.teachers.size(), false);
    mine[teacher] = true;
    e.addSoftLimits(mine);
    if (e.daysOver.empty())
        return 0;
    std::vector<int> count;
    const std::vector<int> pairs = w.atMostAssumptions(count, e.pairsGivenUp, pairsAtMost);
    CoreMinimum fewest(w, e.daysOver);
    CoreMinimum::Step step = CoreMinimum::Raised;
    while (step == CoreMinimum::Raised && !clock.expired())
        step = fewest.step(
            pairs,
            [&solver, conflicts](const std::vector<int>& assumptions) {
                for (int lit : assumptions)
                    solver.assume(lit);
                if (conflicts > 0)
                    solver.limit("conflicts", conflicts);
                return solver.solve();
            },
            [&solver](int lit) { return solver.failed(lit); });
    return step == CoreMinimum::NoAnswer ? -1 : fewest.atLeast();
}

TeacherFloors::TeacherFloors(const CompletionRules& rules, const SearchClock& clock)
    : m_model(rules.model()), m_rules(rules, m_model), m_searchClock(clock), m_floor(m_model.teachers.size()),
      m_held(m_model.teachers.size()), m_done(m_model.teachers.size(), false), m_clock(clock.endingWith(m_halt))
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
    start(0, m_order);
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

void TeacherFloors::allowPairsGivenUp(int pairs)
{
    if (pairs <= 0)
        return;
    halt();
    std::vector<int> again;
    for (const int t : m_order)
        if (!m_done[t] || m_floor[t] > 0) {
            again.push_back(t);
            m_floor[t] = 0;
            m_done[t] = false;
        }
    m_halt = false;
    m_clock = m_searchClock.endingWith(m_halt);
    start(pairs, std::move(again));
}

void TeacherFloors::start(int pairsAtMost, std::vector<int> teachers)
{
    m_thread = std::thread([this, pairsAtMost, teachers = std::move(teachers)] {
        for (const int t : teachers) {
            if (m_clock.expired())
                break;
            const int floor = teacherFloor(m_rules, t, pairsAtMost, m_clock, Conflicts);
            if (m_clock.expired())
                break;
            m_floor[t] = std::max(0, floor);
            if (pairsAtMost == 0)
                m_held[t] = std::max(0, floor);
            m_done[t] = floor >= 0;
        }
    });
}
