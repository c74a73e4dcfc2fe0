#include "construct/completionrefine.h"

#include <algorithm>
#include <cadical.hpp>
#include <set>

#include "construct/cardinality.h"
#include "construct/clockterminator.h"
#include "construct/completionencoding.h"
#include "construct/completionrules.h"
#include "construct/runmodel.h"
#include "construct/searchclock.h"
#include "core/slot.h"

namespace {

// Enough for most neighbourhoods that have a better placement (their answers
// come within a few hundred conflicts); one without gives way quickly.
constexpr int NeighbourhoodConflicts = 2000;

// One thing to mend: a teacher's day over the limits, or an assignment
// short of its pairs.
struct Target {
    int teacher = -1;
    int day = -1;
    int assignment = -1;
};

enum class Ask { Every, Target, Fewer };
// What a neighbourhood asks, in turn.
enum class Asks { EveryThenTarget, TargetOnly, Fewer };

class Refiner {
public:
    Refiner(CompletionRules& rules, std::vector<PlacedLesson>& placed, const std::vector<int>& pairsWanted,
            SearchClock& clock, bool daysOnly)
        : m_rules(rules), m_model(rules.model()), m_placed(placed), m_pairsWanted(pairsWanted), m_clock(clock),
          m_daysOnly(daysOnly)
    {
    }

    RefineResult run()
    {
        bool better = true;
        while (better && !m_clock.expired()) {
            better = false;
            for (const Target& t : targets()) {
                if (m_clock.expired())
                    break;
                if (stillToMend(t) && mendTarget(t)) {
                    better = true;
                    ++m_result.improved;
                }
            }
        }
        m_result.teacherDaysOver = int(overDays().size());
        m_result.pairsGivenUp = 0;
        const std::vector<int> held = pairsHeld();
        for (size_t a = 0; a < m_pairsWanted.size(); ++a)
            m_result.pairsGivenUp += std::max(0, m_pairsWanted[a] - held[a]);
        return m_result;
    }

private:
    std::set<std::pair<int, int>> overDays() const
    {
        std::set<std::pair<int, int>> over;
        std::vector<bool> teaches(m_model.teachers.size(), false);
        for (const PlacedLesson& l : m_placed)
            teaches[m_model.assignments[l.assignment].teacher] = true;
        for (int t = 0; t < int(teaches.size()); ++t)
            if (teaches[t])
                for (int d = 0; d < m_model.maxDay; ++d)
                    if (m_rules.teacherDayOver(t, d))
                        over.insert({t, d});
        return over;
    }

    // Pairs held, per assignment.
    std::vector<int> pairsHeld() const
    {
        std::vector<int> held(m_pairsWanted.size(), 0);
        for (const PlacedLesson& l : m_placed)
            held[l.assignment] += l.pair;
        return held;
    }

    std::vector<Target> targets() const
    {
        std::vector<Target> list;
        for (const auto& [teacher, day] : overDays())
            list.push_back(Target{teacher, day, -1});
        if (m_daysOnly)
            return list;
        const std::vector<int> held = pairsHeld();
        for (size_t a = 0; a < m_pairsWanted.size(); ++a)
            if (held[a] < m_pairsWanted[a])
                list.push_back(Target{-1, -1, int(a)});
        return list;
    }

    bool stillToMend(const Target& t) const
    {
        return t.assignment >= 0 ? pairsHeld()[t.assignment] < m_pairsWanted[t.assignment]
                                 : m_rules.teacherDayOver(t.teacher, t.day);
    }

    // A pair: the neighbourhood of its teacher. A day over the limits: the
    // teacher's sections met that day; then that day and one other in the
    // teacher's sections and in every section their teachers teach those
    // days (every lesson there may change places, so a teacher's lesson can
    // leave the day through a chain of swaps); then every section the teacher
    // teaches; in the days' own time, also traded for another day over.
    bool mendTarget(const Target& t)
    {
        if (t.assignment >= 0)
            return mend(t, teacherNeighbourhood(t, false), Asks::EveryThenTarget);
        if (mend(t, teacherNeighbourhood(t, false), Asks::EveryThenTarget))
            return true;
        for (int other = 0; other < m_model.maxDay && !m_clock.expired(); ++other)
            if (other != t.day && mend(t, daysNeighbourhood(t.teacher, t.day, other), Asks::TargetOnly))
                return true;
        return mend(t, teacherNeighbourhood(t, true), Asks::EveryThenTarget)
            || (m_daysOnly && mend(t, teacherNeighbourhood(t, true), Asks::Fewer));
    }

    // The placed lessons on either day in the sections the teacher teaches
    // and in those their other teachers teach those days.
    std::vector<bool> daysNeighbourhood(int teacher, int day, int other) const
    {
        auto onDays = [&](const PlacedLesson& l) {
            const int d = dayOfSlot(l.slot);
            return d == day || d == other;
        };
        std::set<int> sections;
        for (const PlacedLesson& l : m_placed)
            if (m_model.assignments[l.assignment].teacher == teacher)
                sections.insert(m_model.assignments[l.assignment].section);
        std::set<int> teachers;
        for (const PlacedLesson& l : m_placed)
            if (onDays(l) && sections.count(m_model.assignments[l.assignment].section))
                teachers.insert(m_model.assignments[l.assignment].teacher);
        for (const PlacedLesson& l : m_placed)
            if (onDays(l) && teachers.count(m_model.assignments[l.assignment].teacher))
                sections.insert(m_model.assignments[l.assignment].section);
        std::vector<bool> in(m_placed.size(), false);
        for (size_t i = 0; i < m_placed.size(); ++i)
            in[i] = onDays(m_placed[i]) && sections.count(m_model.assignments[m_placed[i].assignment].section);
        return in;
    }

    // The placed lessons of every assignment of the teacher, and of every
    // one in the sections the teacher teaches (on the target's day, for a
    // day over the limits, unless `wide`).
    std::vector<bool> teacherNeighbourhood(const Target& t, bool wide) const
    {
        const int teacher = t.assignment >= 0 ? m_model.assignments[t.assignment].teacher : t.teacher;
        std::set<int> sections;
        for (const PlacedLesson& l : m_placed) {
            const Assignment& a = m_model.assignments[l.assignment];
            if (a.teacher == teacher && (wide || t.assignment >= 0 || dayOfSlot(l.slot) == t.day))
                sections.insert(a.section);
        }
        std::vector<bool> in(m_placed.size(), false);
        for (size_t i = 0; i < m_placed.size(); ++i) {
            const Assignment& a = m_model.assignments[m_placed[i].assignment];
            in[i] = a.teacher == teacher || sections.count(a.section);
        }
        return in;
    }

    // Places the lessons marked in `in` (indices into the placed lessons) again.
    bool mend(const Target& target, const std::vector<bool>& in, Asks asks)
    {
        ++m_result.neighbourhoods;
        const std::set<std::pair<int, int>> overBefore = overDays();
        std::vector<PlacedLesson> kept;
        std::vector<PlacedLesson> lifted;
        for (size_t i = 0; i < m_placed.size(); ++i)
            (in[i] ? lifted : kept).push_back(m_placed[i]);
        // The pairs the lifted lessons hold, per assignment: as many again.
        std::vector<int> pairsBefore(m_pairsWanted.size(), 0);
        for (const PlacedLesson& l : lifted) {
            pairsBefore[l.assignment] += l.pair;
            m_rules.lift(l);
        }

        // Everything of the target's kind in the neighbourhood mended at
        // once, else the target alone (or fewer days over, when asked).
        std::vector<PlacedLesson> found;
        const std::vector<Ask> turns = asks == Asks::Fewer           ? std::vector<Ask>{Ask::Fewer}
                                       : asks == Asks::EveryThenTarget ? std::vector<Ask>{Ask::Every, Ask::Target}
                                                                       : std::vector<Ask>{Ask::Target};
        const bool solved = solve(target, overBefore, pairsBefore, turns, found);
        if (solved) {
            for (const PlacedLesson& l : found)
                m_rules.place(l);
            const bool valid =
                std::all_of(found.begin(), found.end(), [this](const PlacedLesson& l) { return m_rules.stands(l); });
            if (valid && !m_model.hasRemaining()) {
                kept.insert(kept.end(), found.begin(), found.end());
                m_placed = kept;
                return true;
            }
            for (const PlacedLesson& l : found)
                m_rules.lift(l);
        }
        for (const PlacedLesson& l : lifted)
            m_rules.place(l);
        return false;
    }

    // The small search over the lifted lessons, asked in turn until one
    // answers; `found` gets its placement. Every: every teacher-day (for a
    // pair: every assignment short of its pairs) in the neighbourhood is
    // mended, not only the target. Target: the target is, and nothing gets
    // worse. Fewer: fewer teacher-days over the limits in the neighbourhood,
    // whichever they are.
    bool solve(const Target& target, const std::set<std::pair<int, int>>& overBefore,
               const std::vector<int>& pairsBefore, const std::vector<Ask>& turns, std::vector<PlacedLesson>& found)
    {
        CaDiCaL::Solver solver;
        tuneForTimetables(solver);
        ClockTerminator terminator(m_clock);
        solver.connect_terminator(&terminator);
        CnfWriter writer(solver);
        CompletionEncoding e(writer, m_model, m_rules, false);
        e.build();
        e.addSoftLimits();
        const bool dayTarget = target.assignment < 0;
        for (const Ask ask : turns) {
            if (m_clock.expired())
                return false;
            const bool every = ask == Ask::Every;
            // No teacher-day over the limits that was not before, the target's
            // day within them; no assignment with fewer pairs, the target's with one more.
            if (ask == Ask::Fewer) {
                int before = 0;
                for (size_t k = 0; k < e.daysOver.size(); ++k)
                    before += int(overBefore.count({e.overTeacher[k], e.overDay[k]}));
                writer.atMost(writer.totalizer(e.daysOver, before), before - 1);
            }
            for (size_t k = 0; k < e.daysOver.size() && ask != Ask::Fewer; ++k) {
                const bool mended =
                    (every && dayTarget) || (e.overTeacher[k] == target.teacher && e.overDay[k] == target.day);
                if (mended || !overBefore.count({e.overTeacher[k], e.overDay[k]}))
                    solver.assume(-e.daysOver[k]);
            }
            int previous = -1;
            int k = 0;
            for (size_t i = 0; i < e.pairsGivenUp.size(); ++i) {
                const int a = e.pairOwner[i];
                k = a == previous ? k + 1 : 1;
                previous = a;
                const bool mended = (every && !dayTarget) || a == target.assignment;
                if (k <= pairsBefore[a] + (mended ? 1 : 0))
                    solver.assume(-e.pairsGivenUp[i]);
            }
            solver.limit("conflicts", NeighbourhoodConflicts);
            if (solver.solve() != SolverAnswer::Satisfiable)
                continue;
            for (const CompletionEncoding::Lesson& l : e.lessons)
                if (solver.val(l.var) > 0)
                    found.push_back(PlacedLesson{l.assignment, l.slot, l.pair});
            return true;
        }
        return false;
    }

    CompletionRules& m_rules;
    const RunModel& m_model;
    std::vector<PlacedLesson>& m_placed;
    const std::vector<int>& m_pairsWanted;
    SearchClock& m_clock;
    bool m_daysOnly;
    RefineResult m_result;
};

}  // namespace

RefineResult refineTimetable(CompletionRules& rules, std::vector<PlacedLesson>& placed,
                             const std::vector<int>& pairsWanted, SearchClock& clock, bool daysOnly)
{
    return Refiner(rules, placed, pairsWanted, clock, daysOnly).run();
}
