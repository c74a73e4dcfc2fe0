#include "construct/completionsearch.h"

#include <cadical.hpp>
#include <memory>

#include "construct/activitystage.h"
#include "construct/cardinality.h"
#include "construct/completionencoding.h"
#include "construct/completionrules.h"
#include "construct/diagnosis.h"
#include "construct/finalcheck.h"
#include "construct/manualmerge.h"
#include "construct/runcontext.h"
#include "construct/runmodel.h"
#include "construct/searchclock.h"

// Time the search spends on the quality of a timetable it has found.
constexpr double QualitySeconds = 1.0;
// Time the diagnosis may take once the school is proved to have no timetable.
constexpr double DiagnosisSeconds = 20.0;

QString completionCaption()
{
    return QStringLiteral("البحث الشامل عن جدول");
}

namespace {

class ClockTerminator : public CaDiCaL::Terminator {
public:
    explicit ClockTerminator(SearchClock& clock) : m_clock(clock) {}
    bool terminate() override { return m_clock.expired(); }

private:
    SearchClock& m_clock;
};

// The solver with its encoding and the best answer found so far.
class Completion {
public:
    Completion(RunModel& model, const RuleOptions& options, SearchClock& clock)
        : m_rules(model, options), m_clock(clock), m_terminator(clock), m_writer(m_solver),
          m_encoding(m_writer, model, m_rules, false)
    {
        m_solver.connect_terminator(&m_terminator);
        // Tuned for finding answers (target phases, stabilising): several
        // times faster than the default on these timetables.
        m_solver.configure("sat");
        m_solver.set("phase", 0);
        // Local search between restarts costs more than it finds here.
        m_solver.set("walk", 0);
        m_encoding.build();
    }

    CompletionEncoding& encoding() { return m_encoding; }
    CompletionRules& rules() { return m_rules; }

    // The first solve starts from these values (forced for a short while:
    // forced phases kept longer would stop the solver's own phase saving).
    void prefer(const std::vector<bool>& wanted)
    {
        for (size_t i = 0; i < m_encoding.lessons.size(); ++i)
            m_solver.phase(wanted[i] ? m_encoding.lessons[i].var : -m_encoding.lessons[i].var);
        m_forced = true;
    }

    // Solves with every literal of `off` false and every one of `on` true,
    // within `conflicts` (0: no limit); keeps the answer when there is one.
    int solve(const std::vector<int>& off, const std::vector<int>& on = {}, int conflicts = 0)
    {
        auto assume = [&] {
            for (int l : off)
                m_solver.assume(-l);
            for (int l : on)
                m_solver.assume(l);
        };
        int answer = 0;
        bool again = true;
        if (m_forced) {
            assume();
            m_solver.limit("conflicts", conflicts > 0 ? std::min(conflicts, ForcedConflicts) : ForcedConflicts);
            answer = m_solver.solve();
            for (const CompletionEncoding::Lesson& l : m_encoding.lessons)
                m_solver.unphase(l.var);
            m_forced = false;
            again = conflicts == 0 || conflicts > ForcedConflicts;
        }
        if (answer == 0 && again && !m_clock.expired()) {
            assume();
            if (conflicts > 0)
                m_solver.limit("conflicts", conflicts);
            answer = m_solver.solve();
        }
        if (answer == SolverAnswer::Satisfiable) {
            m_values.assign(m_writer.vars() + 1, false);
            for (int v = 1; v <= m_writer.vars(); ++v)
                m_values[v] = m_solver.val(v) > 0;
            best.resize(m_encoding.lessons.size());
            for (size_t i = 0; i < best.size(); ++i)
                best[i] = m_solver.val(m_encoding.lessons[i].var) > 0;
            pairsGivenUp = countTrue(m_encoding.pairsGivenUp);
            daysOver = countTrue(m_encoding.daysOver);
            found = true;
        }
        return answer;
    }

    // Lowers the number of true literals of `lits` below the last answer's
    // while the solver finds answers (a quarter at a time, then one by one),
    // then keeps the count at the best one.
    void minimize(const std::vector<int>& lits, const std::vector<int>& off)
    {
        int count = countTrue(lits);
        if (count == 0)
            return;
        const std::vector<int> total = m_writer.totalizer(lits, count);
        int step = std::max(1, count / 4);
        while (count > 0 && !m_clock.expired()) {
            const int target = std::max(0, count - step);
            std::vector<int> assumed = off;
            assumed.push_back(total[target]);   // assumed false: at most target
            if (solve(assumed) == SolverAnswer::Satisfiable) {
                count = countTrue(lits);
                continue;
            }
            if (step == 1)
                break;
            step = 1;
        }
        if (count < int(total.size()))
            m_writer.clause({-total[count]});
    }

    // Long enough to take the try's placement in, short enough not to hold
    // the solver near it: 300 instead of 2000 took the first answer at 60
    // sections from 1 to 5 s down to about 0.5 s.
    static constexpr int ForcedConflicts = 300;
    std::vector<bool> best;
    bool found = false;
    int pairsGivenUp = 0;
    int daysOver = 0;

private:
    // Of the last answer.
    int countTrue(const std::vector<int>& lits) const
    {
        int n = 0;
        for (int l : lits)
            n += l < int(m_values.size()) && m_values[l];
        return n;
    }

    std::vector<bool> m_values;

    CompletionRules m_rules;
    SearchClock& m_clock;
    bool m_forced = false;
    ClockTerminator m_terminator;
    CaDiCaL::Solver m_solver;
    CnfWriter m_writer;
    CompletionEncoding m_encoding;
};

// The try's placement as wanted values of the lessons: single lessons of
// kind "1", pairs of kind "2" starting at their first period.
std::vector<bool> tryPlacement(const RunModel& tried, const CompletionEncoding& e)
{
    std::vector<bool> wanted(e.lessons.size(), false);
    for (size_t i = 0; i < e.lessons.size(); ++i) {
        const CompletionEncoding::Lesson& l = e.lessons[i];
        const Assignment& a = tried.assignments[l.assignment];
        const CellValue c = tried.classCell(a.section, l.slot);
        if (!c.sameLesson(tried.classCode(a)))
            continue;
        wanted[i] = l.pair ? c.kind == '2' && tried.classCell(a.section, l.slot + 1) == c : c.kind == '1';
    }
    return wanted;
}

}  // namespace

CompletionOutcome runCompletionSearch(RunContext& ctx, double seconds)
{
    CompletionOutcome out;
    const double start = SearchClock::now();
    RunModel& m = ctx.model();
    const RunModel tried = m;
    ctx.observer().stageCaption(completionCaption());
    SearchClock clock([&ctx] { return ctx.keepRunning(); }, seconds);
    auto end = [&](CompletionOutcome::Answer answer) {
        if (answer != CompletionOutcome::Complete)
            m = tried;
        out.answer = answer;
        out.seconds = SearchClock::now() - start;
        return out;
    };

    // The state a try starts the placing from: manual marks and activities.
    m.resetToBaseline();
    if (ctx.screen().useHandTable)
        addHandTable(m);
    makeTableNasatBegin1(ctx);
    if (ctx.stopRequested())
        return end(CompletionOutcome::Stopped);

    auto solver = std::make_unique<Completion>(m, ctx.options(), clock);
    Completion& c = *solver;
    CompletionEncoding& e = c.encoding();
    const std::vector<bool> wanted = tryPlacement(tried, e);
    c.prefer(wanted);
    // Any timetable first (the exact question: is there one at all); then,
    // in a short time of its own, as few pairs given up as it can, then as
    // few teacher-days over the limits.
    const int answer = c.solve({});
    if (answer == SolverAnswer::Satisfiable && c.pairsGivenUp > 0) {
        clock.setSlice(QualitySeconds / 2);
        c.minimize(e.pairsGivenUp, {});
    }
    if (answer == SolverAnswer::Satisfiable) {
        clock.setSlice(QualitySeconds / 2);
        e.addSoftLimits();
        // The answer again, now with its teacher-days over counted.
        if (c.solve({}) == SolverAnswer::Satisfiable) {
            if (c.daysOver > 0)
                c.minimize(e.daysOver, {});
        } else {
            c.daysOver = -1;   // not known: out of time
        }
    }
    clock.setSlice(0);
    if (!c.found) {
        if (answer != SolverAnswer::Unsatisfiable)
            return end(clock.stopped() ? CompletionOutcome::Stopped : CompletionOutcome::Undecided);
        // No timetable at all: say why.
        solver.reset();   // its memory goes before the diagnosis builds its own
        // A proved answer is worth its own time: the diagnosis has a budget of its own.
        SearchClock diagnosisClock([&ctx] { return ctx.keepRunning(); }, DiagnosisSeconds);
        const DiagnosisResult d = diagnoseTimetable(m, ctx.options(), diagnosisClock);
        if (diagnosisClock.stopped())
            return end(CompletionOutcome::Stopped);
        if (d.answer != DiagnosisResult::Impossible)
            return end(clock.stopped() ? CompletionOutcome::Stopped : CompletionOutcome::Undecided);
        out.diagnosis = d.lines;
        return end(CompletionOutcome::Impossible);
    }

    // Write the answer, each lesson through the place operations, and check it.
    out.pairsGivenUp = c.pairsGivenUp;
    out.teacherDaysOver = c.daysOver;
    for (size_t i = 0; i < e.lessons.size(); ++i)
        if (c.best[i]) {
            const CompletionEncoding::Lesson& l = e.lessons[i];
            if (l.pair)
                c.rules().placePair(l.assignment, l.slot);
            else
                c.rules().placeSingle(l.assignment, l.slot);
        }
    bool valid = true;
    for (size_t i = 0; i < e.lessons.size() && valid; ++i)
        if (c.best[i]) {
            const CompletionEncoding::Lesson& l = e.lessons[i];
            valid = l.pair ? c.rules().pairStands(l.assignment, l.slot) : c.rules().singleStands(l.assignment, l.slot);
        }
    if (ctx.screen().useHandTable)
        addHandTablePut(m);
    if (!valid || m.hasRemaining() || findDoubleBooking(m))
        return end(CompletionOutcome::Invalid);
    return end(CompletionOutcome::Complete);
}
