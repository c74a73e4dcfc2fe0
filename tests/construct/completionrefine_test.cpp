#include <cadical.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <thread>
#include <tuple>

#include "common/coursenames.h"
#include "common/memorymodel.h"
#include "construct/cardinality.h"
#include "construct/completionencoding.h"
#include "construct/completionrefine.h"
#include "construct/completionrules.h"
#include "construct/finalcheck.h"
#include "construct/neighbourhoodsearch.h"
#include "construct/searchclock.h"
#include "construct/timetablevalidator.h"
#include "core/slot.h"

namespace {


// Writes the lessons as the search writes them (single lessons).
void writeSingles(CompletionRules& rules, const std::vector<PlacedLesson>& placed)
{
    for (const PlacedLesson& l : placed)
        rules.placeSingle(l.assignment, l.slot);
}

// The tables the preparation leaves, every assignment allowed `dayMaximum`
// lessons a day in its section.
RunModel& prepared(MemoryModel& mm, int dayMaximum)
{
    RunModel& m = mm.prepare();
    for (Assignment& a : m.assignments)
        a.classMaxInDay = dayMaximum;
    return m;
}

// Refines the written timetable, and checks the model is whole after it:
// nothing left to place, no double booking, nothing the validator faults.
RefineResult refineWhole(CompletionRules& rules, std::vector<PlacedLesson>& placed,
                         const std::vector<int>& pairsWanted, const char* name = "", double seconds = 10,
                         WholeSchoolSearch* whole = nullptr)
{
    SearchClock clock(nullptr, seconds);
    const RefineResult r = refineTimetable(rules, placed, pairsWanted, clock, false, 0, whole);
    const RunModel& m = rules.model();
    EXPECT_FALSE(m.hasRemaining()) << name;
    EXPECT_FALSE(findDoubleBooking(m)) << name;
    EXPECT_EQ(timetableProblems(m), QStringList()) << name;
    return r;
}

// The whole school's clauses on the prepared model, with the soft limits,
// as the search has them when its first answer is written.
struct WholeSchool {
    CaDiCaL::Solver solver;
    CnfWriter writer{solver};
    CompletionEncoding encoding;
    WholeSchool(RunModel& m, const CompletionRules& rules) : encoding(writer, m, rules, false)
    {
        tuneForTimetables(solver);
        encoding.build();
        encoding.addSoftLimits();
    }
};

// One section, one teacher, four lessons of a course over two days of four
// periods, written as the search writes them; then refined.
struct RefineCase {
    const char* name;
    int maxInDay;
    bool inPairs;                    // the course goes in pairs of two
    std::vector<PlacedLesson> found;  // the search's first timetable
    int overAfter;
    int pairsGivenUpAfter;
};

TEST(CompletionRefine, BringsTheTimetableWithinTheLimitsAndNeverMakesItWorse)
{
    const RefineCase cases[] = {
        // Three lessons on the first day, the limit two: two a day fit.
        {"day over", 2, false, {{0, slotOf(0, 1)}, {0, slotOf(0, 2)}, {0, slotOf(0, 3)}, {0, slotOf(1, 1)}}, 0, 0},
        // Singles where a pair is wanted: a pair and two singles fit.
        {"pair given up", 4, true, {{0, slotOf(0, 1)}, {0, slotOf(0, 3)}, {0, slotOf(1, 1)}, {0, slotOf(1, 3)}}, 0, 0},
        // One a day cannot hold four lessons in two days: of the two days
        // over, one stays over (the fewest), and no lesson is lost.
        {"fewest days over", 1, false, {{0, slotOf(0, 1)}, {0, slotOf(0, 2)}, {0, slotOf(1, 1)}, {0, slotOf(1, 2)}},
         1, 0},
    };
    for (const RefineCase& c : cases) {
        MemoryModel mm(2, 4, 1);
        mm.teacher(1, c.maxInDay, 4);
        const int row = mm.course(Math, 4);
        mm.model.courseRows[row].together = c.inPairs;
        mm.model.courseRows[row].togetherNumber = c.inPairs ? 2 : 0;
        const int a = mm.assign(1, 1, Math);
        RunModel& m = mm.prepare();
        m.assignments[a].classMaxInDay = 4;

        CompletionRules rules(m, RuleOptions{});
        std::vector<int> pairsWanted(m.assignments.size(), 0);
        pairsWanted[a] = rules.pairsWanted(a);
        std::vector<PlacedLesson> placed = c.found;
        writeSingles(rules, placed);
        // Out of time at once: nothing changes, and the refinement does
        // not count as settled (the search then gives the days more time).
        std::vector<PlacedLesson> untouched = placed;
        const RefineResult cut = refineWhole(rules, untouched, pairsWanted, c.name, 0);
        EXPECT_FALSE(cut.settled) << c.name;
        EXPECT_EQ(cut.improved, 0) << c.name;
        const RefineResult r = refineWhole(rules, placed, pairsWanted, c.name);
        EXPECT_TRUE(r.settled) << c.name;
        EXPECT_EQ(r.teacherDaysOver, c.overAfter) << c.name;
        EXPECT_EQ(r.pairsGivenUp, c.pairsGivenUpAfter) << c.name;
        int periods = 0;
        for (const PlacedLesson& l : placed)
            periods += l.pair ? 2 : 1;
        EXPECT_EQ(periods, 4) << c.name;
        int over = 0;
        for (int d = 0; d < 2; ++d)
            over += rules.teacherDayOver(0, d);
        EXPECT_EQ(over, c.overAfter) << c.name;
        const long pairs = std::count_if(placed.begin(), placed.end(), [](const PlacedLesson& l) { return l.pair; });
        EXPECT_LE(pairs, pairsWanted[a]) << c.name;
    }
}

// Two sections full over two days of three periods. The first day holds all
// three lessons of teacher 1 (limit two a day) in the first section; teacher 2
// teaches both sections and has the whole first day in the second. Moving a
// lesson of teacher 1 to the second day takes a lesson of teacher 2 in the
// second section to the second day too: out of reach of teacher 1's sections,
// within reach of both days in the sections of the teachers of its sections.
TEST(CompletionRefine, TwoDaysAroundTheTeacherMendWhatTheTeachersSectionsCannot)
{
    const QString science = QStringLiteral("علوم");
    const QString language = QStringLiteral("لغة");
    MemoryModel mm(2, 3, 2);
    mm.teacher(1, 2, 3);
    mm.teacher(2, 3, 3);
    mm.teacher(3, 3, 3);
    mm.course(Math, 3);
    mm.course(science, 3);
    mm.course(language, 3);
    const int a1 = mm.assign(1, 1, Math);
    const int b1 = mm.assign(2, 1, science);
    const int b2 = mm.assign(2, 2, science);
    const int c2 = mm.assign(3, 2, language);
    RunModel& m = prepared(mm, 3);

    CompletionRules rules(m, RuleOptions{});
    const std::vector<int> pairsWanted(m.assignments.size(), 0);
    std::vector<PlacedLesson> placed;
    for (int p = 1; p <= 3; ++p)
        for (const auto& [assignment, day] : {std::pair{a1, 0}, {b1, 1}, {b2, 0}, {c2, 1}})
            placed.push_back(PlacedLesson{assignment, slotOf(day, p)});
    writeSingles(rules, placed);
    ASSERT_TRUE(rules.teacherDayOver(0, 0));

    const RefineResult r = refineWhole(rules, placed, pairsWanted);
    EXPECT_EQ(r.teacherDaysOver, 0);
    EXPECT_EQ(placed.size(), size_t(12));
}

// A chain: teacher t teaches sections t and t + 1, two lessons in each,
// three of them on the first day (limit two); written as the search writes
// it, with the whole school's clauses from before it was written.
struct Chain {
    explicit Chain(int teachers) : mm(2, 4, teachers + 1)
    {
        std::vector<std::pair<int, int>> assignments;   // in the teacher's first section, in the second
        for (int t = 1; t <= teachers; ++t) {
            mm.teacher(t, 2, 4);
            const QString course = Math + QString::number(t);
            mm.course(course, 2);
            assignments.push_back({mm.assign(t, t, course), mm.assign(t, t + 1, course)});
        }
        RunModel& m = prepared(mm, 2);
        rules = std::make_unique<CompletionRules>(m, RuleOptions{});
        whole = std::make_unique<WholeSchool>(m, *rules);
        pairsWanted.assign(m.assignments.size(), 0);
        for (const auto& [first, second] : assignments) {
            placed.push_back(PlacedLesson{first, slotOf(0, 1)});
            placed.push_back(PlacedLesson{first, slotOf(0, 2)});
            placed.push_back(PlacedLesson{second, slotOf(0, 3)});
            placed.push_back(PlacedLesson{second, slotOf(1, 3)});
        }
        writeSingles(*rules, placed);
        search = std::make_unique<WholeSchoolSearch>(whole->solver, whole->encoding, nullptr, placed);
    }
    const RunModel& model() const { return rules->model(); }

    MemoryModel mm;
    std::unique_ptr<CompletionRules> rules;
    std::unique_ptr<WholeSchool> whole;
    std::unique_ptr<WholeSchoolSearch> search;
    std::vector<int> pairsWanted;
    std::vector<PlacedLesson> placed;
};

// Neighbourhoods of teachers far apart in the chain share nothing and are
// searched at once on copies of the model; a neighbourhood next to one just
// mended may be searched on the other copy, which must have followed that
// change. Every day is mended, and the model holds exactly the placed lessons.
TEST(CompletionRefine, NeighbourhoodsApartAreMendedAtOnceAndTheCopiesFollowEveryChange)
{
    // On solvers of their own; then one thread on the whole school's solver.
    for (const bool onWhole : {false, true}) {
        const int teachers = 20;
        Chain c(teachers);
        for (int t = 0; t < teachers; ++t)
            ASSERT_TRUE(c.rules->teacherDayOver(t, 0));

        const RefineResult r = refineWhole(*c.rules, c.placed, c.pairsWanted, onWhole ? "on the whole school" : "",
                                           10, onWhole ? c.search.get() : nullptr);
        EXPECT_EQ(r.teacherDaysOver, 0) << onWhole;
        ASSERT_EQ(c.placed.size(), size_t(4 * teachers));
        const RunModel& m = c.model();
        for (const PlacedLesson& l : c.placed) {
            const Assignment& a = m.assignments[l.assignment];
            EXPECT_TRUE(m.classCell(a.section, l.slot).sameLesson(m.classCode(a))) << onWhole;
        }
    }
}

// The run's stop, asked through the clock: only the thread that called the
// refinement asks it (the clock may ask the run's observer), and a stop at
// once leaves the timetable as it was, not settled. On the chain above.
TEST(CompletionRefine, TheRunsStopIsAskedOnTheCallersThreadAlone)
{
    for (const bool onWhole : {false, true})
        for (const int answersBeforeStop : {0, 1, 1000}) {
            const int teachers = 20;
            Chain c(teachers);
            const std::thread::id caller = std::this_thread::get_id();
            std::atomic<int> asked{0};
            std::atomic<int> elsewhere{0};
            // The first two questions take a while, long enough for the clock
            // to ask again (at most every 20 ms) from wherever it is asked.
            SearchClock clock(
                [&] {
                    if (std::this_thread::get_id() != caller)
                        ++elsewhere;
                    if (asked < 2)
                        std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    return asked++ < answersBeforeStop;
                },
                10);
            const RefineResult r = refineTimetable(*c.rules, c.placed, c.pairsWanted, clock, false, 0,
                                                   onWhole ? c.search.get() : nullptr);
            EXPECT_GT(asked, 0) << onWhole << " " << answersBeforeStop;
            EXPECT_EQ(elsewhere, 0) << onWhole << " " << answersBeforeStop;
            if (answersBeforeStop == 0) {
                EXPECT_FALSE(r.settled) << onWhole;
                EXPECT_EQ(r.improved, 0) << onWhole;
                EXPECT_EQ(r.teacherDaysOver, teachers) << onWhole;
            }
            const RunModel& m = c.model();
            EXPECT_FALSE(m.hasRemaining());
            EXPECT_FALSE(findDoubleBooking(m));
            EXPECT_EQ(timetableProblems(m), QStringList());
            ASSERT_EQ(c.placed.size(), size_t(4 * teachers));
        }
}

// One day of three periods. Teacher 1 (no two lessons in a row) has two
// lessons side by side in the first section; teacher 2 (the same limit) has
// the first period there and the third in the second section. The only way
// to part teacher 1's lessons puts teacher 2's at the second period, next to
// its lesson in the other section: a trade, which a search that may make
// nothing worse does not find, and which a held teacher 2 forbids.
TEST(CompletionRefine, ATradeMendsTheTargetAtTheCostOfTeachersNotHeld)
{
    const QString science = QStringLiteral("علوم");
    MemoryModel mm(1, 3, 2);
    const int t1 = mm.teacher(1, 3, 1);
    const int t2 = mm.teacher(2, 3, 1);
    mm.course(Math, 2);
    mm.course(science, 1);
    const int a1 = mm.assign(1, 1, Math);
    const int a2 = mm.assign(2, 1, science);
    const int b2 = mm.assign(2, 2, science);
    RunModel& m = prepared(mm, 3);

    CompletionRules rules(m, RuleOptions{});
    WholeSchool whole(m, rules);
    const std::vector<PlacedLesson> sectionOne{{a2, slotOf(0, 1)}, {a1, slotOf(0, 2)}, {a1, slotOf(0, 3)}};
    writeSingles(rules, sectionOne);
    writeSingles(rules, {{b2, slotOf(0, 3)}});
    ASSERT_TRUE(rules.teacherDayOver(t1, 0));
    ASSERT_FALSE(rules.teacherDayOver(t2, 0));

    Neighbourhood n;
    n.target = MendTarget{t1, 0, -1};
    n.lifted = sectionOne;
    const std::atomic<bool> halt(false);
    std::vector<PlacedLesson> found;
    n.asks = {MendAsk::Target};
    EXPECT_FALSE(searchNeighbourhood(rules, n, m.assignments.size(), halt, found));

    n.asks = {MendAsk::Trade};
    n.held.assign(m.teachers.size(), false);
    n.held[t2] = true;
    EXPECT_FALSE(searchNeighbourhood(rules, n, m.assignments.size(), halt, found));

    // The same answers on the whole school's solver, the other lessons assumed where they stand.
    std::vector<PlacedLesson> placed = sectionOne;
    placed.push_back({b2, slotOf(0, 3)});
    WholeSchoolSearch onWhole(whole.solver, whole.encoding, nullptr, placed);
    std::vector<PlacedLesson> foundOnWhole;
    EXPECT_EQ(onWhole.search(rules, n, halt, foundOnWhole), 0);
    n.held[t2] = false;
    ASSERT_EQ(onWhole.search(rules, n, halt, foundOnWhole), 1);
    n.asks = {MendAsk::Target};
    foundOnWhole.clear();
    EXPECT_EQ(onWhole.search(rules, n, halt, foundOnWhole), 0);
    n.asks = {MendAsk::Trade};

    ASSERT_TRUE(searchNeighbourhood(rules, n, m.assignments.size(), halt, found));
    applyChange(rules, TimetableChange{sectionOne, found});
    EXPECT_FALSE(rules.teacherDayOver(t1, 0));
    EXPECT_TRUE(rules.teacherDayOver(t2, 0));
    EXPECT_TRUE(m.classCell(0, slotOf(0, 2)).sameLesson(m.classCode(m.assignments[a2])));
}

// Three days of three periods. Teacher 1 (one lesson a day) has all three
// lessons on the first day of the first section; six teachers (one a day,
// each with a lesson on the first day in another section that the
// refinement does not move) have the other days there. Mending teacher 1
// brings two of them onto the first day: only a trade does it, and no
// timetable after it has fewer than two days over. The pass gives back the
// timetable it was given, its one day over, not a worse one.
TEST(CompletionRefine, APassEndsWithTheBestTimetableItHeld)
{
    MemoryModel mm(3, 3, 3);
    mm.teacher(1, 1, 3);
    mm.course(Math, 3);
    const int a = mm.assign(1, 1, Math);
    std::vector<std::pair<int, int>> others;   // in the first section, in another
    for (int t = 2; t <= 7; ++t) {
        mm.teacher(t, 1, 3);
        const QString course = Math + QString::number(t);
        mm.course(course, 1);
        others.push_back({mm.assign(t, 1, course), mm.assign(t, t <= 4 ? 2 : 3, course)});
    }
    RunModel& m = prepared(mm, 3);

    CompletionRules rules(m, RuleOptions{});
    const std::vector<int> pairsWanted(m.assignments.size(), 0);
    std::vector<PlacedLesson> placed;
    for (int p = 1; p <= 3; ++p)
        placed.push_back(PlacedLesson{a, slotOf(0, p)});
    std::vector<PlacedLesson> fixed;
    for (int i = 0; i < 6; ++i) {
        placed.push_back(PlacedLesson{others[i].first, slotOf(1 + i / 3, 1 + i % 3)});
        fixed.push_back(PlacedLesson{others[i].second, slotOf(0, 1 + i % 3)});
    }
    writeSingles(rules, placed);
    writeSingles(rules, fixed);
    const std::vector<PlacedLesson> given = placed;

    const RefineResult r = refineWhole(rules, placed, pairsWanted);
    EXPECT_GT(r.improved, 0);   // the trade was made
    EXPECT_EQ(r.teacherDaysOver, 1);
    EXPECT_TRUE(rules.teacherDayOver(0, 0));
    for (int t = 1; t <= 6; ++t)
        EXPECT_FALSE(rules.teacherDayOver(t, 0)) << t;
    auto key = [](const PlacedLesson& l) { return std::make_tuple(l.assignment, l.slot, l.pair); };
    std::set<std::tuple<int, int, bool>> held;
    for (const PlacedLesson& l : placed)
        held.insert(key(l));
    std::set<std::tuple<int, int, bool>> wanted;
    for (const PlacedLesson& l : given)
        wanted.insert(key(l));
    EXPECT_EQ(held, wanted);
    for (const PlacedLesson& l : given) {
        const Assignment& x = m.assignments[l.assignment];
        EXPECT_TRUE(m.classCell(x.section, l.slot).sameLesson(m.classCode(x)));
    }
}

// One section, one teacher, four lessons wanted with one pair among them:
// the pair stands on the first day, two singles on the second. A search of
// the second day's lessons alone, asked for a pair there, may not put one
// once it knows the pair the assignment holds outside (the refinement tells
// it through pairCap).
TEST(CompletionRefine, ASearchOfSomeLessonsKeepsToThePairsTheOthersLeave)
{
    MemoryModel mm(2, 4, 1);
    mm.teacher(1, 4, 4);
    const int row = mm.course(Math, 4);
    mm.model.courseRows[row].together = true;
    mm.model.courseRows[row].togetherNumber = 2;
    const int a = mm.assign(1, 1, Math);
    RunModel& m = prepared(mm, 4);

    CompletionRules rules(m, RuleOptions{});
    ASSERT_EQ(rules.pairsWanted(a), 1);
    WholeSchool whole(m, rules);
    rules.placePair(a, slotOf(0, 1));
    const std::vector<PlacedLesson> secondDay{{a, slotOf(1, 1)}, {a, slotOf(1, 3)}};
    writeSingles(rules, secondDay);

    Neighbourhood n;
    n.target = MendTarget{-1, -1, a};
    n.lifted = secondDay;
    n.asks = {MendAsk::Target};
    const std::atomic<bool> halt(false);
    auto pairsFound = [&] {
        std::vector<PlacedLesson> found;
        EXPECT_TRUE(searchNeighbourhood(rules, n, m.assignments.size(), halt, found));
        EXPECT_EQ(found.size() + std::count_if(found.begin(), found.end(), [](const PlacedLesson& l) { return l.pair; }),
                  size_t(2));
        return std::count_if(found.begin(), found.end(), [](const PlacedLesson& l) { return l.pair; });
    };
    // Seeing its own lessons alone, the search puts a second pair.
    EXPECT_EQ(pairsFound(), 1);
    n.pairCap.assign(m.assignments.size(), 0);
    EXPECT_EQ(pairsFound(), 0);

    // A timetable with that second pair is no answer of the whole school's
    // clauses: a search on them leaves it to a solver of its own.
    std::vector<PlacedLesson> placed{{a, slotOf(0, 1), true}};
    for (const PlacedLesson& l : secondDay)
        rules.liftSingle(l.assignment, l.slot);
    rules.placePair(a, slotOf(1, 1));
    placed.push_back({a, slotOf(1, 1), true});
    n.lifted = {placed.back()};
    WholeSchoolSearch onWhole(whole.solver, whole.encoding, nullptr, placed);
    std::vector<PlacedLesson> found;
    EXPECT_EQ(onWhole.search(rules, n, halt, found), -1);
}

// A search beside another may answer for lessons the other has moved since,
// or into cells it has taken: such a change is refused, and the model stays
// exactly as it was; one that still fits is written.
TEST(CompletionRefine, AChangeIsWrittenOnlyOverItsOwnLessonsAndIntoFreeCells)
{
    MemoryModel mm(2, 4, 1);
    mm.teacher(1, 4, 4);
    mm.teacher(2, 4, 4);
    mm.course(Math, 2);
    mm.course(Science, 1);
    const int math = mm.assign(1, 1, Math);
    const int science = mm.assign(2, 1, Science);
    RunModel& m = prepared(mm, 4);
    CompletionRules rules(m, RuleOptions{});
    const std::vector<PlacedLesson> placed{{math, slotOf(0, 1)}, {math, slotOf(0, 2)}, {science, slotOf(0, 3)}};
    writeSingles(rules, placed);
    auto cells = [&m] {
        std::vector<CellValue> c;
        for (int slot = 0; slot < RunModel::SlotStride; ++slot)
            c.push_back(m.classCell(0, slot));
        for (int t = 0; t < int(m.teachers.size()); ++t)
            for (int slot = 0; slot < RunModel::SlotStride; ++slot)
                c.push_back(m.teacherCell(t, slot));
        return c;
    };
    const std::vector<CellValue> before = cells();

    struct Case {
        const char* name;
        std::vector<PlacedLesson> lifted, found;
        bool written;
    };
    const Case cases[] = {
        {"lifted lesson moved away", {{math, slotOf(1, 1)}}, {{math, slotOf(1, 2)}}, false},
        {"a pair where a single stands", {{math, slotOf(0, 1), true}}, {{math, slotOf(1, 1), true}}, false},
        {"into another lesson's cell", {{math, slotOf(0, 1)}}, {{math, slotOf(0, 3)}}, false},
        {"one of two into a taken cell", {{math, slotOf(0, 1)}, {math, slotOf(0, 2)}},
         {{math, slotOf(1, 1)}, {math, slotOf(0, 3)}}, false},
        {"into a free cell", {{math, slotOf(0, 2)}}, {{math, slotOf(1, 4)}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules.tryChange(c.lifted, c.found), c.written) << c.name;
        EXPECT_FALSE(m.hasRemaining()) << c.name;
        EXPECT_FALSE(findDoubleBooking(m)) << c.name;
        if (!c.written) {
            EXPECT_TRUE(cells() == before) << c.name;
            continue;
        }
        for (const PlacedLesson& l : c.lifted)
            EXPECT_FALSE(rules.holds(l)) << c.name;
        for (const PlacedLesson& l : c.found)
            EXPECT_TRUE(rules.holds(l)) << c.name;
    }
}

}  // namespace
