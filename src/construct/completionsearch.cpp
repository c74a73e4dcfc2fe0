#include "construct/completionsearch.h"

#include <algorithm>
#include <cadical.hpp>
#include <map>
#include <memory>
#include <tuple>

#include "construct/activitystage.h"
#include "construct/cardinality.h"
#include "construct/clockterminator.h"
#include "construct/completionencoding.h"
#include "construct/completionrefine.h"
#include "construct/completionrules.h"
#include "construct/coreminimum.h"
#include "construct/diagnosis.h"
#include "construct/finalcheck.h"
#include "construct/manualmerge.h"
#include "construct/neighbourhoodsearch.h"
#include "construct/runcontext.h"
#include "construct/runmodel.h"
#include "construct/searchclock.h"
#include "construct/searchtrace.h"
#include "construct/teacherfloors.h"
#include "construct/timetablevalidator.h"
#include "core/slot.h"

// Time the small searches may spend on the quality of a timetable at most;
// they end as soon as a round of them mends nothing. (With most courses in
// pairs, 40 sections, the rounds still mended after 1 s: days left over
// went from 6, 12 and 11 over three runs to 6, 7 and 8 with 3 s, in the
// same whole time.)
constexpr double QualitySeconds = 3.0;
// The share of the search's time a timetable with every pair may take.
constexpr double PairsShare = 0.5;
// Time another answer may take when the first leaves teacher-days over,
// and how many such answers at most.
constexpr double RetrySeconds = 1.0;
// The same before the proof of the fewest, for a single day over.
constexpr double FirstRetrySeconds = 0.5;
constexpr int MoreAnswers = 3;
// Time the proof of the fewest pairs given up (of the fewest teacher-days
// over the limits) may take at most; it ends as soon as an answer reaches
// what is proved.
constexpr double BoundSeconds = 3.0;
constexpr double DaysBoundSeconds = 1.0;
// Of that, the share the cores may take before the count over every day.
// (With the cores' questions on the teachers left over first, 0.9 instead
// of 0.5 proved 70 days over at least against 57, in two sets of 20 runs at
// 60 sections with most courses in pairs, in the same time.)
constexpr double DaysCoreShare = 0.9;
// The proof of the fewest days over is asked only where the timetable has
// at most this many days over the sum of the teachers' floors. Further
// above them, on schools of 60 sections with most courses in pairs (2 to 8
// days above), the proof's cores mostly spent their second without raising
// the bound past the floors: without it, in two sets of 20 runs, the mean
// run went from 5.45 to 4.78 s and from 5.00 to 3.86 s, with 148 and 150,
// then 145 and 142 days over, and 111 and 106, then 109 and 106 days proved
// over at least. At 40 sections, where the small searches leave the
// timetables within a day or two of the floors, it was level.
constexpr int ProofGap = 2;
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
    // The school in `start.prepared`, the teachers' limits those "تحسين" works to.
    Completion(CompletionStart& start, SearchClock& clock)
        : m_rules(start.prepared, start.options), m_clock(clock), m_terminator(clock), m_writer(m_solver),
          m_encoding(m_writer, start.prepared, m_rules, false)
    {
        m_rules.setQualityAllowances(start.qualityDay, start.qualityRun);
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
        // Garbage collection leaves the clauses where they are instead of
        // copying them all into a new arena (for locality): each copy held
        // the whole school's clauses twice for a moment, and the memory
        // stayed the process's. On schools of 60 sections with most courses
        // in pairs the peak went from 116 to 107 MB in the median (118 to
        // 112 MB in the mean of 20 runs), in the same time.
        m_solver.set("arena", 0);
        m_encoding.setAbort([&clock] { return clock.expired(); });
        reserveVariables(start, clock);
        m_encoding.build();
    }

    // The clauses are unfinished: the clock stopped the encoding.
    bool aborted() const { return m_encoding.aborted(); }

    CompletionEncoding& encoding() { return m_encoding; }
    CompletionRules& rules() { return m_rules; }
    CaDiCaL::Terminator* terminator() { return &m_terminator; }
    CnfWriter& writer() { return m_writer; }

    // "At most k pairs given up" as assumptions (every pair for k = 0).
    std::vector<int> pairsAtMost(int k)
    {
        return m_writer.atMostAssumptions(m_pairCount, m_encoding.pairsGivenUp, k);
    }
    // "At most k teacher-days over the limits" (the soft limits added).
    std::vector<int> daysAtMost(int k)
    {
        return m_writer.atMostAssumptions(m_dayCount, m_encoding.daysOver, k);
    }

    // Every answer leans towards holding the pairs: a pair given up is tried
    // false first. (Without it the answer after "every pair" has none gave
    // up most of them, 230 of 295 on a school of 40 sections.)
    void preferPairs()
    {
        for (int givenUp : m_encoding.pairsGivenUp)
            m_solver.phase(-givenUp);
    }

    // The lessons of the last answer.
    std::vector<PlacedLesson> answer() const
    {
        std::vector<PlacedLesson> placed;
        for (size_t i = 0; i < best.size(); ++i)
            if (best[i])
                placed.push_back(PlacedLesson{m_encoding.lessons[i].assignment, m_encoding.lessons[i].slot,
                                              m_encoding.lessons[i].pair});
        return placed;
    }
    // After a no: whether the assumption was among those it rests on.
    bool failed(int assumption) { return m_solver.failed(assumption); }
    // The literal is true in the last answer.
    bool isTrue(int lit) { return m_solver.val(lit) > 0; }
    // Of `lits`, those true in the last answer.
    int trueIn(const std::vector<int>& lits)
    {
        return int(std::count_if(lits.begin(), lits.end(), [this](int l) { return m_solver.val(l) > 0; }));
    }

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
    // Where many periods are wanted in pairs (the teachers' limits then
    // join the clauses after the first answer), the solver's tables are
    // made once for every variable the clauses will take, counted on the
    // same encoding written nowhere, and an eighth more for the counts the
    // search adds (the cores' and the bounds'). Grown as the variables
    // come, they doubled (some 200 bytes a variable), and at 60 sections
    // (about 95,000 variables) a third of them stayed unused: with them
    // made once the peak went from 92.6 to 88.6 MB in the median of 20 runs
    // and from 102 to 99-100 MB on the school with the most. Counting takes
    // 0.03 s at 40 sections, 0.05 s at 60.
    void reserveVariables(CompletionStart& start, SearchClock& clock)
    {
        CnfWriter counter;
        counter.setPairwiseUpTo(AllPairs);
        CompletionEncoding dry(counter, start.prepared, m_rules, false);
        dry.plan();
        if (!dry.manyPairs())
            return;
        dry.setAbort([&clock] { return clock.expired(); });
        dry.build();
        if (dry.aborted())
            return;
        dry.addSoftLimits();
        m_solver.reserve(counter.vars() + counter.vars() / 8);
    }

    CompletionRules m_rules;
    SearchClock& m_clock;
    bool m_forced = false;
    int m_forcedConflicts = ForcedConflicts;
    ClockTerminator m_terminator;
    CaDiCaL::Solver m_solver;
    CnfWriter m_writer;
    CompletionEncoding m_encoding;
    std::vector<int> m_pairCount;
    std::vector<int> m_dayCount;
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
    int pairsAtMost = 0;                   // pairs given up at most (0: every pair); -1: any
    std::vector<bool> withinLimits;        // teachers (by index) held within their limits
    bool orAny = true;                     // without an answer to that, any timetable
};

// What it gave: the answer, the solver (kept in `spent`, for more
// questions), and whether the first question was proved to have no answer.
struct WholeSchoolAnswer {
    int answer = 0;
    Completion* solver = nullptr;
    bool firstImpossible = false;
    int pairsAtLeast = 0;   // proved: pairs given up at least
    // By teacher: of those, proved among the other teachers' pairs.
    std::vector<int> pairsApart;
};

// By teacher: the pairs given up that the cores prove among the other
// teachers' pairs. (Where the teachers' own lessons do not account for every
// pair given up, the cores still place some of them among a few teachers:
// on a school of 60 sections with most courses in pairs whose teachers owe
// 2 of the 3 pairs given up, the floors came to 5 instead of 1, and the
// fewest days over were proved at least 6 instead of 4 or 5; in 20 runs at
// 60 sections the time and the days over were level.)
std::vector<int> pairsApartFrom(const RunModel& m, const CompletionEncoding& e, const CoreMinimum& cores)
{
    std::vector<int> apart(m.teachers.size(), 0);
    if (cores.atLeast() == 0)
        return apart;
    for (size_t t = 0; t < apart.size(); ++t) {
        std::vector<bool> mine(e.pairsGivenUp.size(), false);
        for (size_t i = 0; i < mine.size(); ++i)
            mine[i] = m.assignments[e.pairOwner[i]].teacher == int(t);
        apart[t] = cores.atLeastApart(mine);
    }
    return apart;
}

// The whole school on the prepared model, started from `ask.startFrom`
// when there is one. First a timetable with every pair the pair stage would
// try (or as many as asked, and the teachers named within their limits):
// with the solver's own settings it comes about as fast as one without them
// (0.05 to 0.5 s at 60 sections). Where every pair cannot be held, the
// cores of the noes raise the fewest given up until an answer holds the
// rest: an answer that gives up the fewest, proved, with no count over all
// the pairs (the cores were few and small on schools of 40 sections with
// most courses in pairs, 0 to 3 pairs given up).
// A school that gives none of these within its share of the time (or
// without an answer to the first question, unless `ask.orAny` is false) is
// asked the exact question, whether there is any timetable at all, and its
// pairs are mended after. It takes at most `seconds`; `placed` gets the
// answer's lessons.
WholeSchoolAnswer solveWholeSchool(CompletionStart& start, SearchClock& clock, double seconds,
                                   const WholeSchoolAsk& ask, std::vector<PlacedLesson>& placed)
{
    WholeSchoolAnswer out;
    const double end = SearchClock::now() + seconds;
    auto solver = std::make_unique<Completion>(start, clock);
    Completion& c = *solver;
    out.solver = solver.get();
    start.spent.push_back(std::move(solver));
    placed.clear();
    if (c.aborted())
        return out;
    CompletionEncoding& e = c.encoding();
    searchTrace("whole school encoded: %zu lessons, %d variables, %ld clauses", e.lessons.size(), c.writer().vars(),
                long(c.writer().solver().irredundant()));
    if (ask.startFrom)
        c.prefer(tryPlacement(*ask.startFrom, e),
                 ask.stayNear ? Completion::StayNearConflicts : Completion::ForcedConflicts);
    c.preferPairs();
    std::vector<int> first;
    if (ask.pairsAtMost >= 0)
        first = c.pairsAtMost(ask.pairsAtMost);
    if (!ask.withinLimits.empty()) {
        e.addSoftLimits(ask.withinLimits);
        for (int over : e.daysOver)
            first.push_back(-over);
    }
    if (ask.pairsAtMost == 0 && ask.withinLimits.empty() && !e.pairsGivenUp.empty()) {
        // Every pair first; where they cannot all be held, the fewest given
        // up from below, core by core, to the first answer at the bound.
        clock.setSlice(seconds * PairsShare);
        CoreMinimum fewest(c.writer(), e.pairsGivenUp);
        CoreMinimum::Step step = CoreMinimum::Raised;
        while (step == CoreMinimum::Raised && !clock.stopped())
            step = fewest.step(
                {}, [&c](const std::vector<int>& a) { return c.solve(a); }, [&c](int a) { return c.failed(a); });
        out.pairsAtLeast = fewest.atLeast();
        out.pairsApart = pairsApartFrom(start.prepared, e, fewest);
        out.firstImpossible = out.pairsAtLeast > 0;
        out.answer = step == CoreMinimum::Found      ? SolverAnswer::Satisfiable
                     : step == CoreMinimum::NoAnswer ? SolverAnswer::Unsatisfiable
                                                     : 0;
        searchTrace("whole school, pairs by cores: at least %d, %s", out.pairsAtLeast,
                    step == CoreMinimum::Found ? "answered" : step == CoreMinimum::NoAnswer ? "none at all" : "undecided");
        if (out.answer == SolverAnswer::Unsatisfiable) {
            clock.setSlice(0);
            return out;
        }
    } else if (!first.empty()) {
        clock.setSlice(seconds * PairsShare);
        out.answer = c.solve(first);
        out.firstImpossible = out.answer == SolverAnswer::Unsatisfiable;
        searchTrace("whole school, first question (pairs at most %d%s): %d", ask.pairsAtMost,
                    ask.withinLimits.empty() ? "" : ", teachers held", out.answer);
    }
    if (out.answer != SolverAnswer::Satisfiable && ask.orAny && !clock.stopped() && SearchClock::now() < end) {
        clock.setSlice(end - SearchClock::now());
        out.answer = c.solve();
        searchTrace("whole school, any timetable: %d", out.answer);
    }
    clock.setSlice(0);
    if (out.answer == SolverAnswer::Satisfiable)
        placed = c.answer();
    return out;
}

// The fewest of something given up (pairs, teacher-days over the limits),
// proved on a whole school's solver that has an answer: "at most k" is asked
// from what is proved (`atLeast`) up, one more, two, four, ... while the
// solver says no (each no raises the bound), then for k halfway between the
// bound and the best answer so far (`best`, its lessons in `placed`); a yes
// is a better timetable. It ends as soon as the two meet, when a question
// runs out of time, or after `seconds`. (From below, because the questions
// near the bound are the quick ones: on a school of 40 sections whose first
// answer gave up 230 pairs of 295, halving from 230 took 7 questions and
// 1.35 s to reach the 3 proved; the noes at 1 and 2 took 3 and 30 ms.)
template <typename AtMost, typename Count>
void tighten(Completion& c, SearchClock& clock, double seconds, AtMost atMost, Count count,
             std::vector<PlacedLesson>& placed, int& best, int& atLeast)
{
    const double end = SearchClock::now() + seconds;
    int step = 1;   // 0 once a yes has come
    while (atLeast < best && !clock.stopped()) {
        const double left = end - SearchClock::now();
        if (left <= 0)
            break;
        const int k = step > 0 ? std::min(best - 1, atLeast + step - 1) : atLeast + (best - 1 - atLeast) / 2;
        clock.setSlice(left);
        const int answer = c.solve(atMost(k));
        clock.setSlice(0);
        searchTrace("tighten: at most %d: %d (proved %d, best %d)", k, answer, atLeast, best);
        if (answer == SolverAnswer::Satisfiable) {
            placed = c.answer();
            best = std::min(k, count(placed));
            step = 0;
        } else if (answer == SolverAnswer::Unsatisfiable) {
            atLeast = k + 1;
            step *= 2;
        } else {
            break;
        }
    }
}

// The teacher-days of the model over the limits the rules aim at.
int teacherDaysOver(const CompletionRules& rules, const RunModel& m)
{
    int n = 0;
    for (int t = 0; t < int(m.teachers.size()); ++t)
        for (int d = 0; d < m.maxDay; ++d)
            n += rules.teacherDayOver(t, d);
    return n;
}

// The teachers (by index) with a day over the limits the rules aim at.
std::vector<bool> teachersOver(const CompletionRules& rules, const RunModel& m)
{
    std::vector<bool> over(m.teachers.size(), false);
    for (int t = 0; t < int(m.teachers.size()); ++t)
        for (int d = 0; d < m.maxDay && !over[t]; ++d)
            over[t] = rules.teacherDayOver(t, d);
    return over;
}

// Pairs the lessons give up against what is wanted.
int pairsGivenUp(const std::vector<PlacedLesson>& placed, const std::vector<int>& pairsWanted)
{
    std::vector<int> held(pairsWanted.size(), 0);
    for (const PlacedLesson& l : placed)
        held[l.assignment] += l.pair;
    int givenUp = 0;
    for (size_t a = 0; a < held.size(); ++a)
        givenUp += std::max(0, pairsWanted[a] - held[a]);
    return givenUp;
}

// For QualitySeconds at most: the teachers' limits, then the pairs (`daysOnly`:
// the days over alone, without trades).
// A stop keeps the complete timetable: every small search that ends early
// puts its lessons back.
RefineResult refine(CompletionRules& rules, std::vector<PlacedLesson>& placed, const std::vector<int>& pairsWanted,
                    int pairsAtLeast, SearchClock& clock, bool daysOnly = false, WholeSchoolSearch* whole = nullptr,
                    const TeacherFloors* floors = nullptr)
{
    clock.setSlice(QualitySeconds);
    const RefineResult refined =
        refineTimetable(rules, placed, pairsWanted, clock, daysOnly, pairsAtLeast, whole, floors);
    clock.setSlice(0);
    searchTrace("refined%s: %d searches, %d better; pairs given up %d, days over %d", daysOnly ? " (days)" : "",
                refined.neighbourhoods, refined.improved, refined.pairsGivenUp, refined.teacherDaysOver);
    return refined;
}

// The pairs wanted of every assignment on the prepared model.
std::vector<int> wantedPairs(const CompletionRules& rules, const RunModel& m)
{
    std::vector<int> wanted(m.assignments.size(), 0);
    for (int a = 0; a < int(m.assignments.size()); ++a)
        wanted[a] = rules.pairsWanted(a);
    return wanted;
}

// Another answer (its lessons in `other`, not placed) against the timetable
// placed (`placed`, `refined`): written through the place operations,
// checked and refined; the better of the two stays placed. `whilePlaced`
// runs once the other is refined, while it is still placed.
template <typename WhilePlaced>
void keepTheBetter(CompletionRules& rules, const RunModel& m, std::vector<PlacedLesson>& placed,
                   std::vector<PlacedLesson>& other, const std::vector<int>& pairsWanted, int pairsAtLeast,
                   RefineResult& refined, SearchClock& clock, bool daysOnly, WhilePlaced whilePlaced)
{
    bool better = false;
    if (!other.empty()) {
        placeAll(rules, other);
        if (allStand(rules, other) && !m.hasRemaining()) {
            const RefineResult r = refine(rules, other, pairsWanted, pairsAtLeast, clock, daysOnly);
            better = r.teacherDaysOver < refined.teacherDaysOver && r.pairsGivenUp <= refined.pairsGivenUp;
            whilePlaced();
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

// The fewest teacher-days over the limits from below, core by core, on a
// solver with an answer, the pairs held by `holdPairs`, for `seconds` at
// most: the bound proved, and true with the answer when one has no more.
// It ends once the bound reaches `best`, the days over of the timetable in
// hand, which then has the fewest. (Asking on for an answer at the bound
// spent the rest of the time for nothing: on schools of 40 sections with
// most courses in pairs the bound was reached after 0.1 to 0.5 s, six times
// in eight, and the answer had not come when the half second ran out.)
// The questions hold only the teachers of `overNow` (by index: those the
// timetable in hand leaves over) within their limits at first; an answer
// that puts others over brings them in, and one that puts none over has
// the fewest. A core among a few teachers comes far sooner than one the
// solver has to find among all of them: on schools of 60 sections with
// most courses in pairs the first five came in 0.7 s, where one question
// over every teacher took the whole 0.5 s for one; in 20 runs, both with
// 0.9 s of cores, the days proved over at least went from 60 to 70, the
// fewest proved in 4 runs against 2, in the same time. At 40 sections,
// where the bound mostly comes either way, it was level.
// The teachers' floors (`floors`, worked out beside it) are a bound too:
// the cores end once either reaches `best`. The cores start from them, each
// teacher's days asked as a count that holds its floor as it stands: on
// schools of 40 sections with most courses in pairs the fewest were proved
// in 20 runs of 20 against 17 (the school left undecided took 2.4 to 3 s
// against 2.7 to 3.5); at 60, level (106 days proved over at least against
// 100 in 20 runs, in the same time).
// (The soft limits are added here the first time.)
bool fewestDays(Completion& c, SearchClock& clock, double seconds, const std::vector<int>& holdPairs, int best,
                int& atLeast, std::vector<bool> overNow, const TeacherFloors* floors)
{
    auto floorSum = [floors] { return floors ? floors->sum() : 0; };
    c.encoding().addSoftLimits();
    const CompletionEncoding& e = c.encoding();
    const double end = SearchClock::now() + seconds;
    CoreMinimum fewest(c.writer(), e.daysOver, e.overTeacher);
    if (floors)
        for (size_t t = 0; t < c.rules().model().teachers.size(); ++t)
            fewest.knownAtLeast(int(t), floors->of(int(t)));
    CoreMinimum::Step step = CoreMinimum::Raised;
    while ((step == CoreMinimum::Raised || step == CoreMinimum::Held) && std::max(fewest.atLeast(), floorSum()) < best
           && !clock.stopped() && SearchClock::now() < end) {
        clock.setSlice(end - SearchClock::now());
        step = fewest.step(
            holdPairs, [&c](const std::vector<int>& a) { return c.solve(a); }, [&c](int a) { return c.failed(a); },
            overNow);
        if (step == CoreMinimum::Held && !fewest.widen(overNow, [&c](int lit) { return c.isTrue(lit); }))
            step = CoreMinimum::Found;
    }
    clock.setSlice(0);
    atLeast = std::max({atLeast, fewest.atLeast(), floorSum()});
    const char* how = step == CoreMinimum::Found    ? "answered"
                      : fewest.atLeast() >= best ? "the timetable's"
                                                 : "undecided";
    searchTrace("days by cores: at least %d, %s", fewest.atLeast(), how);
    return step == CoreMinimum::Found;
}

// A timetable written and refined (its lessons in `placed`), with more days
// over the limits: the whole school once more, from it (on `solver`, the
// first answer's, when there is one, which saves encoding it again; else on
// a solver of its own), no more pairs given up than it has: the fewest days
// over from below by cores, then, without an answer at the bound, "at most
// k days over" from the bound up. A better answer takes its place when its
// lessons stand and the refinement keeps it better.
void boundDays(CompletionStart& start, CompletionRules& rules, std::vector<PlacedLesson>& placed,
               const std::vector<int>& pairsWanted, int pairsAtLeast, RefineResult& refined, int& daysAtLeast,
               SearchClock& clock, Completion* solver, const TeacherFloors* floors)
{
    RunModel& m = start.prepared;
    const RunModel current = m;
    const std::vector<bool> overNow = teachersOver(rules, m);
    liftAll(rules, placed);
    const double end = SearchClock::now() + DaysBoundSeconds;
    Completion* c = solver;
    if (!c) {
        start.spent.clear();
        auto fresh = std::make_unique<Completion>(start, clock);
        c = fresh.get();
        start.spent.push_back(std::move(fresh));
    }
    if (c->aborted()) {
        placeAll(rules, placed);
        return;
    }
    c->prefer(tryPlacement(current, c->encoding()), Completion::StayNearConflicts);
    const std::vector<int> pairs = c->pairsAtMost(refined.pairsGivenUp);
    std::vector<PlacedLesson> other;
    int best = refined.teacherDaysOver;
    if (fewestDays(*c, clock, DaysBoundSeconds * DaysCoreShare, pairs, best, daysAtLeast, overNow, floors))
        other = c->answer();
    auto atMost = [&](int k) {
        std::vector<int> a = pairs;
        const std::vector<int> days = c->daysAtMost(k);
        a.insert(a.end(), days.begin(), days.end());
        return a;
    };
    if (other.empty() && daysAtLeast < best && SearchClock::now() < end)
        tighten(
            *c, clock, end - SearchClock::now(), atMost,
            [c](const std::vector<PlacedLesson>&) { return c->trueIn(c->encoding().daysOver); }, other, best,
            daysAtLeast);
    keepTheBetter(rules, m, placed, other, pairsWanted, pairsAtLeast, refined, clock, true, [] {});
    daysAtLeast = std::min(daysAtLeast, refined.teacherDaysOver);
    searchTrace("days bound: at least %d, days over %d", daysAtLeast, refined.teacherDaysOver);
}

// Brings the timetable in the prepared model (its lessons in `placed`)
// within the teachers' limits: a single day left over gets another answer
// (see below) first; then the fewest days over are proved, and answers go on
// after the first while they leave more over.
void mendDays(CompletionStart& start, CompletionRules& rules, std::vector<PlacedLesson>& placed,
              const std::vector<int>& pairsWanted, int pairsAtLeast, RefineResult& refined, int& daysAtLeast,
              SearchClock& clock, Completion* solver = nullptr, const TeacherFloors* floors = nullptr)
{
    RunModel& m = start.prepared;
    // The days the small searches leave over are of teachers with little
    // room within their limits (one had exactly as many periods within them
    // as lessons, another three to spare): every neighbourhood around them
    // proves that the day cannot be mended without making something else
    // worse. Another answer, from the timetable as it stands, holds those
    // teachers within their limits (and no more pairs given up), gets the
    // same mending, and the better timetable stays. (A school of 30
    // sections kept a day over after 1.1 s with a second answer from the
    // solver's own start; this one takes 0.5 s and keeps none; one of 72
    // sections, 3.4 s and a day against 2.5 s and none.) Where that answer
    // leaves days of other teachers over, the next holds them too.
    std::vector<bool> held(m.teachers.size(), false);
    auto holdTheStuck = [&] {
        const std::vector<bool> over = teachersOver(rules, m);
        bool more = false;
        for (size_t t = 0; t < held.size(); ++t)
            if (over[t] && !held[t])
                held[t] = more = true;
        return more;
    };
    // One more answer within `seconds`; true when it left other teachers'
    // days over, which the next answer may hold.
    auto anotherAnswer = [&](int n, double seconds) {
        WholeSchoolAsk ask;
        const RunModel current = m;
        ask.startFrom = &current;
        ask.stayNear = true;
        ask.pairsAtMost = refined.pairsGivenUp;
        ask.withinLimits = held;
        // Any timetable instead gives up many pairs (26 to 69 where none or
        // 1 to 3 had to be, on schools of 40 sections with most courses in
        // pairs) and the mending takes them back for seconds.
        ask.orAny = false;
        liftAll(rules, placed);
        std::vector<PlacedLesson> other;
        start.spent.clear();   // not two whole schools' solvers at once
        const int again = solveWholeSchool(start, clock, seconds, ask, other).answer;
        searchTrace("another answer %d: %d", n + 1, again);
        bool more = false;
        keepTheBetter(rules, m, placed, other, pairsWanted, pairsAtLeast, refined, clock, false,
                      [&] { more = holdTheStuck(); });
        return more;
    };
    int asked = 0;
    bool more = true;
    // A single day over: on schools of 60 sections with every pair held,
    // the proof below spent 1 s finding nothing, and the answer after it
    // mended the day in 0.1 to 0.4 s. (The search's first solver goes with
    // the answer; the proof then has one of its own.)
    if (refined.teacherDaysOver == 1 && daysAtLeast == 0 && !clock.stopped() && holdTheStuck()) {
        more = anotherAnswer(asked++, FirstRetrySeconds);
        solver = nullptr;
    }
    // The fewest days over, proved as far as a second goes: where the
    // timetable has no more, nothing is left to mend (on schools of 8
    // sections with most courses in pairs, 2 days over proved in 0.1 s
    // where the further answers below took 4 s to find nothing better).
    if (floors)
        daysAtLeast = std::max(daysAtLeast, std::min(floors->sum(), refined.teacherDaysOver));
    // Far above the teachers' floors, the proof is not asked: its cores
    // seldom raise the bound past the floors in their second (see ProofGap).
    const bool farAboveFloors = floors && refined.teacherDaysOver - floors->sum() > ProofGap;
    if (refined.teacherDaysOver > daysAtLeast && !clock.stopped() && !farAboveFloors)
        boundDays(start, rules, placed, pairsWanted, pairsAtLeast, refined, daysAtLeast, clock, solver, floors);
    if (refined.teacherDaysOver <= daysAtLeast)
        return;
    // After the proof, further answers only go on from the one a single day
    // got before it. With more days over from the start, an answer holding
    // all their teachers bought nothing: on schools of 40 and 60 sections
    // with most courses in pairs (2 to 15 days over) it came undecided or
    // proved impossible in 14 runs of 14, after 0.3 to 1 s each.
    if (asked == 0)
        more = false;
    else
        holdTheStuck();
    for (int n = asked; n < MoreAnswers && more && refined.teacherDaysOver > daysAtLeast && !clock.stopped(); ++n)
        more = anotherAnswer(n, RetrySeconds);
    // Days still over after a pass the clock cut short: the small searches
    // once more, every target from its first step. After a pass that settled
    // (its last round mended nothing) they are not asked: on schools of 40
    // and 60 sections with most courses in pairs they mended nothing in 8
    // runs of 8, after 0.6 to 1.7 s; after a pass cut short, 1 run in 4
    // ended with 5 days fewer over.
    if (refined.teacherDaysOver > daysAtLeast && !clock.stopped() && !refined.settled)
        refined = refine(rules, placed, pairsWanted, pairsAtLeast, clock, true);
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
    const std::vector<int> pairsWanted = wantedPairs(rules, m);
    searchTrace("search starts");
    // Each teacher's fewest days over, on the other thread while this one
    // looks for the first answer (and beside the small searches after it):
    // the small searches stop trying teachers at their floor, and the proof
    // starts from their sum. On schools of 40 sections with most courses
    // in pairs, where the floors mostly add up to the fewest days over, the
    // median run went from 3.72 to 2.77 s and from 3.96 to 3.69 s in two
    // sets of 20 (the days proved over at least from 51 to 54 and from 43
    // to 55); at 60 sections, where they seldom do, the time and the days
    // over were level.
    auto floors = std::make_unique<TeacherFloors>(rules, clock);

    std::vector<PlacedLesson> placed;
    WholeSchoolAsk first;
    first.startFrom = &start.tried;
    const WholeSchoolAnswer whole =
        solveWholeSchool(start, clock, clock.remaining(), first, placed);
    if (whole.answer != SolverAnswer::Satisfiable) {
        floors.reset();
        if (whole.answer != SolverAnswer::Unsatisfiable)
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

    // Pairs given up: the fewest proved, and an answer that gives up no
    // more (or as close to it as the time goes).
    int givenUp = pairsGivenUp(placed, pairsWanted);
    int pairsAtLeast = std::max(whole.pairsAtLeast, whole.firstImpossible ? 1 : 0);
    if (givenUp > pairsAtLeast) {
        Completion& c = *whole.solver;
        tighten(
            c, clock, BoundSeconds, [&c](int k) { return c.pairsAtMost(k); },
            [&pairsWanted](const std::vector<PlacedLesson>& answer) { return pairsGivenUp(answer, pairsWanted); },
            placed, givenUp, pairsAtLeast);
    }

    // Write the answer, each lesson through the place operations, check it,
    // and bring it within the teachers' limits. Where many periods are
    // wanted in pairs, one of the two threads of small searches searches on
    // the first answer's solver, the lessons outside its neighbourhood
    // assumed in place: what that solver learns there makes the proof of
    // the fewest days over after it stronger, and the days fewer (on schools
    // with most courses in pairs, at 40 sections the fewest proved in 16
    // runs of 20 against 11; at 60 sections 144 days over against 157 in 20
    // runs), for about the same time and memory (each of its searches is
    // slower, but nothing is encoded again). Elsewhere it costs time and
    // buys nothing: the days of the tight schools are all mended, sooner on
    // solvers of their own (0.67 against 0.93 s in the median at 60
    // sections). The soft limits go in before the lessons go into the
    // model: they count the teachers' fixed lessons in it.
    Completion& solver = *whole.solver;
    const bool onFirst = solver.encoding().manyPairs();
    if (onFirst)
        solver.encoding().addSoftLimits();
    floors->allowPairsGivenUp(givenUp, whole.pairsApart);
    placeAll(rules, placed);
    if (!allStand(rules, placed) || m.hasRemaining())
        return end(CompletionOutcome::Invalid);
    searchTrace("written: pairs given up %d (at least %d)", givenUp, pairsAtLeast);
    RefineResult refined;
    {
        std::unique_ptr<WholeSchoolSearch> search;
        if (onFirst)
            search = std::make_unique<WholeSchoolSearch>(solver.writer().solver(), solver.encoding(),
                                                         solver.terminator(), placed);
        refined = refine(rules, placed, pairsWanted, pairsAtLeast, clock, false, search.get(), floors.get());
    }
    int daysAtLeast = 0;
    searchTrace("teachers' floors: at least %d after the small searches", floors->sum());
    mendDays(start, rules, placed, pairsWanted, pairsAtLeast, refined, daysAtLeast, clock, whole.solver, floors.get());
    floors->halt();
    daysAtLeast = std::max(daysAtLeast, std::min(floors->sum(), refined.teacherDaysOver));
    searchTrace("teachers' floors: at least %d", floors->sum());
    out.pairsGivenUp = refined.pairsGivenUp;
    out.pairsGivenUpAtLeast = std::min(pairsAtLeast, refined.pairsGivenUp);
    out.teacherDaysOver = refined.teacherDaysOver;
    out.teacherDaysOverAtLeast = daysAtLeast;
    if (start.handTable)
        addHandTablePut(m);
    if (m.hasRemaining() || findDoubleBooking(m) || !timetableProblems(m).isEmpty())
        return end(CompletionOutcome::Invalid);
    searchTrace("search ends: pairs %d/%d, days over %d/%d", out.pairsGivenUp, out.pairsGivenUpAtLeast,
                out.teacherDaysOver, out.teacherDaysOverAtLeast);
    return end(CompletionOutcome::Complete);
}

namespace {

// The lessons of a complete timetable (`done`) that the prepared model does
// not hold (not activities, not the manual table's): single lessons, and
// pairs where two periods of kind "2" of one lesson follow each other.
std::vector<PlacedLesson> lessonsBeyond(const RunModel& done, const RunModel& prepared)
{
    std::map<std::tuple<int, int, int>, int> assignmentOf;   // (section, teacher, course)
    for (int a = 0; a < int(prepared.assignments.size()); ++a) {
        const Assignment& x = prepared.assignments[a];
        if (!x.deleted && !x.activity && x.section >= 0)
            assignmentOf.emplace(std::make_tuple(x.section, x.teacher, x.course), a);
    }
    std::vector<PlacedLesson> placed;
    for (int section = 0; section < int(prepared.sections.size()); ++section) {
        int taken = 0;   // the second period of a pair just found
        for (const int s : prepared.sectionSlots(section)) {
            const CellValue c = done.classCell(section, s);
            if (s == taken || !prepared.classCell(section, s).isEmpty() || !c.isLesson() || c.number < 0)
                continue;
            const auto it = assignmentOf.find(std::make_tuple(section, done.teacherOfCell(c), int(c.course)));
            if (it == assignmentOf.end())
                continue;
            const int grade = prepared.sections[section].grade;
            const bool pair = c.kind == '2' && periodOfSlot(s) < prepared.periods(grade, dayOfSlot(s))
                              && done.classCell(section, s + 1) == c && prepared.classCell(section, s + 1).isEmpty();
            placed.push_back(PlacedLesson{it->second, s, pair});
            if (pair)
                taken = s + 1;
        }
    }
    return placed;
}

}  // namespace

int teacherDaysOverLimits(RunContext& ctx)
{
    CompletionRules look(ctx.model(), ctx.options());
    look.setQualityAllowances(ctx.screen().maxDayValue, ctx.screen().maxClassValue);
    return teacherDaysOver(look, ctx.model());
}

CompletionOutcome refineFinishedTimetable(RunContext& ctx, SearchClock& clock)
{
    CompletionOutcome out;
    out.answer = CompletionOutcome::Undecided;
    const int qualityDay = ctx.screen().maxDayValue;
    const int qualityRun = ctx.screen().maxClassValue;
    out.teacherDaysOverBefore = teacherDaysOverLimits(ctx);
    out.teacherDaysOver = out.teacherDaysOverBefore;
    if (out.teacherDaysOverBefore == 0)
        return out;

    ctx.observer().stageCaption(completionCaption());
    CompletionStart start = prepareCompletion(ctx);
    RunModel& m = start.prepared;
    CompletionRules rules(m, start.options);
    rules.setQualityAllowances(qualityDay, qualityRun);
    const std::vector<int> pairsWanted = wantedPairs(rules, m);
    std::vector<PlacedLesson> placed = lessonsBeyond(start.tried, m);
    placeAll(rules, placed);
    if (m.hasRemaining())
        return out;
    searchTrace("stages' timetable: %d days over", out.teacherDaysOverBefore);
    RefineResult refined = refine(rules, placed, pairsWanted, 0, clock);
    int daysAtLeast = 0;
    mendDays(start, rules, placed, pairsWanted, 0, refined, daysAtLeast, clock);
    start.spent.clear();
    out.teacherDaysOverAtLeast = std::min(daysAtLeast, out.teacherDaysOverBefore);
    if (refined.teacherDaysOver >= out.teacherDaysOverBefore)
        return out;
    if (start.handTable)
        addHandTablePut(m);
    if (m.hasRemaining() || findDoubleBooking(m) || !timetableProblems(m).isEmpty()) {
        out.answer = CompletionOutcome::Invalid;
        return out;
    }
    ctx.model() = std::move(m);
    out.answer = CompletionOutcome::Complete;
    out.pairsGivenUp = refined.pairsGivenUp;
    out.teacherDaysOver = refined.teacherDaysOver;
    out.teacherDaysOverAtLeast = daysAtLeast;
    return out;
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
