#include "construct/completionsearch.h"

#include <algorithm>
#include <cadical.hpp>
#include <memory>

#include "construct/activitystage.h"
#include "construct/cardinality.h"
#include "construct/clockterminator.h"
#include "construct/completionencoding.h"
#include "construct/completionrefine.h"
#include "construct/completionrules.h"
#include "construct/diagnosis.h"
#include "construct/finalcheck.h"
#include "construct/manualmerge.h"
#include "construct/runcontext.h"
#include "construct/runmodel.h"
#include "construct/searchclock.h"
#include "construct/timetablevalidator.h"

// Time the search spends on the quality of a timetable it has found.
constexpr double QualitySeconds = 1.0;
// The share of the search's time a timetable with every pair may take.
constexpr double PairsShare = 0.5;
// Time another answer may take when the first leaves teacher-days over,
// and how many such answers at most.
constexpr double RetrySeconds = 1.0;
constexpr int MoreAnswers = 3;
// Time the diagnosis may take once the school is proved to have no timetable.
constexpr double DiagnosisSeconds = 20.0;

QString completionCaption()
{
    return QStringLiteral("البحث الشامل عن جدول");
}

namespace {

// The solver with its encoding and its answer.
class Completion {
public:
    Completion(RunModel& model, const RuleOptions& options, SearchClock& clock)
        : m_rules(model, options), m_clock(clock), m_terminator(clock), m_writer(m_solver),
          m_encoding(m_writer, model, m_rules, false)
    {
        // Every at-most-one as pairs: the whole school's first answer then
        // comes in about two thirds of the time a ladder of auxiliary
        // variables takes (0.25-0.4 s against 0.4-0.7 s at 60 sections), for
        // a few megabytes more. The small searches gain nothing from it.
        m_writer.setPairwiseUpTo(AllPairs);
        m_solver.connect_terminator(&m_terminator);
        tuneForTimetables(m_solver);
        // An answer for the whole school takes a few thousand conflicts:
        // learnt clauses thinned out 30 times less often took the first
        // answer at 60 sections from 0.30 to 0.23 s in the median and the
        // slowest of 30 from 0.59 to 0.28 s (at tightness 0.3, 0.10 to 0.06 s).
        m_solver.set("reduceint", 10000);
        m_encoding.setAbort([&clock] { return clock.expired(); });
        m_encoding.build();
    }

    // The clauses are unfinished: the clock stopped the encoding.
    bool aborted() const { return m_encoding.aborted(); }

    CompletionEncoding& encoding() { return m_encoding; }
    CompletionRules& rules() { return m_rules; }

    // The first solve starts from these values (forced for `conflicts`:
    // forced phases kept longer would stop the solver's own phase saving).
    void prefer(const std::vector<bool>& wanted, int conflicts = ForcedConflicts)
    {
        m_forcedConflicts = conflicts;
        for (size_t i = 0; i < m_encoding.lessons.size(); ++i)
            m_solver.phase(wanted[i] ? m_encoding.lessons[i].var : -m_encoding.lessons[i].var);
        m_forced = true;
    }

    // Solves under the assumptions, first for a short while from the
    // preferred values, then from the phases the solver saves itself; keeps
    // the answer when there is one.
    int solve(const std::vector<int>& assumptions = {})
    {
        auto run = [&] {
            for (int lit : assumptions)
                m_solver.assume(lit);
            return m_solver.solve();
        };
        int answer = 0;
        if (m_forced) {
            m_solver.limit("conflicts", m_forcedConflicts);
            answer = run();
            for (const CompletionEncoding::Lesson& l : m_encoding.lessons)
                m_solver.unphase(l.var);
            m_forced = false;
        }
        if (answer == 0 && !m_clock.expired())
            answer = run();
        if (answer == SolverAnswer::Satisfiable) {
            best.resize(m_encoding.lessons.size());
            for (size_t i = 0; i < best.size(); ++i)
                best[i] = m_solver.val(m_encoding.lessons[i].var) > 0;
        }
        return answer;
    }

    // Long enough to take the try's placement in, short enough not to hold
    // the solver near it: 300 instead of 2000 took the first answer at 60
    // sections from 1 to 5 s down to about 0.5 s.
    static constexpr int ForcedConflicts = 300;
    // A second answer starts from a complete timetable and is to stay near
    // it: with 3000 it left 5 to 10 teacher-days to mend where 300 left up
    // to 80 (60 sections), and came as fast.
    static constexpr int StayNearConflicts = 3000;
    static constexpr int AllPairs = 1 << 20;
    std::vector<bool> best;

private:
    CompletionRules m_rules;
    SearchClock& m_clock;
    bool m_forced = false;
    int m_forcedConflicts = ForcedConflicts;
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

void placeAll(CompletionRules& rules, const std::vector<PlacedLesson>& placed)
{
    for (const PlacedLesson& l : placed)
        rules.place(l);
}

void liftAll(CompletionRules& rules, const std::vector<PlacedLesson>& placed)
{
    for (const PlacedLesson& l : placed)
        rules.lift(l);
}

// Every lesson passes, where it stands, the test of the stage that places its kind.
bool allStand(CompletionRules& rules, const std::vector<PlacedLesson>& placed)
{
    return std::all_of(placed.begin(), placed.end(), [&rules](const PlacedLesson& l) { return rules.stands(l); });
}

// What a whole-school solve starts from and asks first.
struct WholeSchoolAsk {
    const RunModel* startFrom = nullptr;   // a placement the answer stays close to
    bool stayNear = false;                 // startFrom is a whole timetable: keep to it longer
    bool everyPair = true;                 // every pair the pair stage would try
    std::vector<bool> withinLimits;        // teachers (by index) held within their limits
};

// The whole school on the prepared model, started from `ask.startFrom`
// when there is one. First a timetable with every pair the pair stage would
// try (and the teachers named within their limits): with the solver's own
// settings it comes about as fast as one without them (0.05 to 0.5 s at 60
// sections). A school without such a timetable, or one that does not give it
// within its share of the time, is asked the exact question, whether there
// is any timetable at all, and its pairs are mended after. It takes at most
// `seconds`; `placed` gets the answer's lessons.
int solveWholeSchool(RunModel& m, const RuleOptions& options, SearchClock& clock, double seconds,
                     const WholeSchoolAsk& ask, std::vector<PlacedLesson>& placed,
                     std::vector<std::shared_ptr<void>>& spent)
{
    const double end = SearchClock::now() + seconds;
    auto solver = std::make_unique<Completion>(m, options, clock);
    Completion& c = *solver;
    spent.push_back(std::move(solver));
    if (c.aborted())
        return 0;
    CompletionEncoding& e = c.encoding();
    if (ask.startFrom)
        c.prefer(tryPlacement(*ask.startFrom, e),
                 ask.stayNear ? Completion::StayNearConflicts : Completion::ForcedConflicts);
    std::vector<int> first;
    if (ask.everyPair)
        for (int givenUp : e.pairsGivenUp)
            first.push_back(-givenUp);
    if (!ask.withinLimits.empty()) {
        e.addSoftLimits(ask.withinLimits);
        for (int over : e.daysOver)
            first.push_back(-over);
    }
    int answer = 0;
    if (!first.empty()) {
        clock.setSlice(seconds * PairsShare);
        answer = c.solve(first);
    }
    if (answer != SolverAnswer::Satisfiable && !clock.stopped() && SearchClock::now() < end) {
        clock.setSlice(end - SearchClock::now());
        answer = c.solve();
    }
    clock.setSlice(0);
    placed.clear();
    if (answer == SolverAnswer::Satisfiable)
        for (size_t i = 0; i < e.lessons.size(); ++i)
            if (c.best[i])
                placed.push_back(PlacedLesson{e.lessons[i].assignment, e.lessons[i].slot, e.lessons[i].pair});
    return answer;
}

// For a second at most: the teachers' limits, then the pairs (`daysOnly`:
// the days over alone, traded for fewer when none can be mended by itself).
// A stop keeps the complete timetable: every small search that ends early
// puts its lessons back.
RefineResult refine(CompletionRules& rules, std::vector<PlacedLesson>& placed, const std::vector<int>& pairsWanted,
                    SearchClock& clock, bool daysOnly = false)
{
    clock.setSlice(QualitySeconds);
    const RefineResult refined = refineTimetable(rules, placed, pairsWanted, clock, daysOnly);
    clock.setSlice(0);
    return refined;
}

}  // namespace

CompletionStart prepareCompletion(RunContext& ctx)
{
    CompletionStart start;
    RunModel& m = ctx.model();
    start.tried = m;
    start.options = ctx.options();
    start.qualityDay = ctx.screen().maxDayValue;
    start.qualityRun = ctx.screen().maxClassValue;
    start.handTable = ctx.screen().useHandTable;
    // The state a try starts the placing from: manual marks and activities.
    m.resetToBaseline();
    if (start.handTable)
        addHandTable(m);
    makeTableNasatBegin1(ctx);
    start.prepared = std::move(m);
    m = start.tried;
    return start;
}

CompletionOutcome completeTimetable(CompletionStart& start, SearchClock& clock)
{
    CompletionOutcome out;
    const double begin = SearchClock::now();
    RunModel& m = start.prepared;
    auto end = [&](CompletionOutcome::Answer answer) {
        out.answer = answer;
        out.seconds = SearchClock::now() - begin;
        return out;
    };

    CompletionRules rules(m, start.options);
    rules.setQualityAllowances(start.qualityDay, start.qualityRun);
    std::vector<int> pairsWanted(m.assignments.size(), 0);
    for (int a = 0; a < int(m.assignments.size()); ++a)
        pairsWanted[a] = rules.pairsWanted(a);

    std::vector<PlacedLesson> placed;
    WholeSchoolAsk first;
    first.startFrom = &start.tried;
    const int answer = solveWholeSchool(m, start.options, clock, clock.remaining(), first, placed, start.spent);
    if (answer != SolverAnswer::Satisfiable) {
        if (answer != SolverAnswer::Unsatisfiable)
            return end(clock.stopped() ? CompletionOutcome::Stopped : CompletionOutcome::Undecided);
        // No timetable at all: say why. A proved answer is worth its own
        // time: the diagnosis has a budget of its own, and the same stop.
        start.spent.clear();
        SearchClock diagnosisClock(clock, DiagnosisSeconds);
        const DiagnosisResult d = diagnoseTimetable(m, start.options, diagnosisClock);
        if (diagnosisClock.stopped())
            return end(CompletionOutcome::Stopped);
        if (d.answer != DiagnosisResult::Impossible)
            return end(clock.stopped() ? CompletionOutcome::Stopped : CompletionOutcome::Undecided);
        out.diagnosis = d.lines;
        return end(CompletionOutcome::Impossible);
    }

    // Write the answer, each lesson through the place operations, check it,
    // and bring it within the teachers' limits.
    placeAll(rules, placed);
    if (!allStand(rules, placed) || m.hasRemaining())
        return end(CompletionOutcome::Invalid);
    RefineResult refined = refine(rules, placed, pairsWanted, clock);

    // The days the small searches leave over are of teachers with little
    // room within their limits (one had exactly as many periods within them
    // as lessons, another three to spare): every neighbourhood around them
    // proves that the day cannot be mended without making something else
    // worse. Another answer, from the timetable as it stands, holds those
    // teachers within their limits (and every pair, when all are held), gets
    // the same mending, and the better timetable stays. (A school of 30
    // sections kept a day over after 1.1 s with a second answer from the
    // solver's own start; this one takes 0.5 s and keeps none; one of 72
    // sections, 3.4 s and a day against 2.5 s and none.) Where that answer
    // leaves days of other teachers over, the next holds them too.
    std::vector<bool> held(m.teachers.size(), false);
    auto holdTheStuck = [&] {
        bool more = false;
        for (int t = 0; t < int(m.teachers.size()); ++t)
            for (int d = 0; d < m.maxDay && !held[t]; ++d)
                if (rules.teacherDayOver(t, d))
                    held[t] = more = true;
        return more;
    };
    bool more = refined.teacherDaysOver > 0 && holdTheStuck();
    for (int n = 0; n < MoreAnswers && more && refined.teacherDaysOver > 0 && !clock.stopped(); ++n) {
        WholeSchoolAsk ask;
        const RunModel current = m;
        ask.startFrom = &current;
        ask.stayNear = true;
        ask.everyPair = refined.pairsGivenUp == 0;
        ask.withinLimits = held;
        liftAll(rules, placed);
        std::vector<PlacedLesson> other;
        start.spent.clear();   // not two whole schools' solvers at once
        const int again = solveWholeSchool(m, start.options, clock, RetrySeconds, ask, other, start.spent);
        bool better = false;
        more = false;
        if (again == SolverAnswer::Satisfiable) {
            placeAll(rules, other);
            if (allStand(rules, other) && !m.hasRemaining()) {
                const RefineResult r = refine(rules, other, pairsWanted, clock);
                better = r.teacherDaysOver < refined.teacherDaysOver && r.pairsGivenUp <= refined.pairsGivenUp;
                more = holdTheStuck();
                if (better) {
                    placed = other;
                    refined = r;
                }
            }
            if (!better)
                liftAll(rules, other);
        }
        if (!better)
            placeAll(rules, placed);
    }
    // Days still over: a second of their own.
    if (refined.teacherDaysOver > 0 && !clock.stopped())
        refined = refine(rules, placed, pairsWanted, clock, true);
    out.pairsGivenUp = refined.pairsGivenUp;
    out.teacherDaysOver = refined.teacherDaysOver;
    if (start.handTable)
        addHandTablePut(m);
    if (m.hasRemaining() || findDoubleBooking(m) || !timetableProblems(m).isEmpty())
        return end(CompletionOutcome::Invalid);
    return end(CompletionOutcome::Complete);
}

CompletionOutcome runCompletionSearch(RunContext& ctx, double seconds)
{
    ctx.observer().stageCaption(completionCaption());
    CompletionStart start = prepareCompletion(ctx);
    CompletionOutcome out;
    if (ctx.stopRequested()) {
        out.answer = CompletionOutcome::Stopped;
        return out;
    }
    SearchClock clock([&ctx] { return ctx.keepRunning(); }, seconds);
    out = completeTimetable(start, clock);
    if (out.answer == CompletionOutcome::Complete)
        ctx.model() = std::move(start.prepared);
    return out;
}
