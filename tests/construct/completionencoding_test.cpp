#include <cadical.hpp>
#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "common/memorymodel.h"
#include "construct/cardinality.h"
#include "construct/completionencoding.h"
#include "construct/completionrules.h"
#include "core/slot.h"

namespace {

// Every answer of the clauses, one lesson pattern at a time: the periods
// its lessons take, and no two lessons on one slot. With slot literals
// shared (most periods in pairs), the days are counted on those literals;
// a slot literal true without a lesson under it would let the weekly count
// hold with lessons missing.
TEST(CompletionEncoding, EveryAnswerPlacesTheWeeklyCountWhetherSlotsAreSharedOrNot)
{
    struct Case {
        const char* name;
        bool inPairs;
        int maxInDay;
    } cases[] = {
        {"shared slots, pairs", true, 4},
        {"shared slots, two a day", true, 2},
        {"lesson literals, singles", false, 2},
    };
    for (const Case& c : cases) {
        MemoryModel mm(2, 4, 1);
        mm.teacher(1, 4, 4);
        const int row = mm.course(Math, 4);
        mm.model.courseRows[row].together = c.inPairs;
        mm.model.courseRows[row].togetherNumber = c.inPairs ? 2 : 0;
        const int a = mm.assign(1, 1, Math);
        RunModel& m = mm.prepare();
        m.assignments[a].classMaxInDay = c.maxInDay;
        CompletionRules rules(m, RuleOptions{});

        CaDiCaL::Solver solver;
        CnfWriter w(solver);
        CompletionEncoding e(w, m, rules, false);
        e.build();
        EXPECT_EQ(e.manyPairs(), c.inPairs) << c.name;
        int answers = 0;
        while (solver.solve() == SolverAnswer::Satisfiable && answers < 1000) {
            ++answers;
            int periods = 0;
            int perDay[2] = {0, 0};
            std::vector<int> taken(m.maxClass * 2 + 1, 0);
            std::vector<int> block;
            for (const CompletionEncoding::Lesson& l : e.lessons) {
                const bool on = solver.val(l.var) > 0;
                block.push_back(on ? -l.var : l.var);
                if (!on)
                    continue;
                for (int s = l.slot; s <= l.slot + (l.pair ? 1 : 0); ++s) {
                    ++periods;
                    ++perDay[dayOfSlot(s)];
                    EXPECT_EQ(dayOfSlot(s), dayOfSlot(l.slot)) << c.name;
                    EXPECT_EQ(taken[dayOfSlot(s) * m.maxClass + periodOfSlot(s)]++, 0) << c.name;
                }
            }
            EXPECT_EQ(periods, 4) << c.name << ", answer " << answers;
            EXPECT_LE(perDay[0], c.maxInDay) << c.name;
            EXPECT_LE(perDay[1], c.maxInDay) << c.name;
            w.clause(block);
        }
        EXPECT_GT(answers, 1) << c.name;
        EXPECT_LT(answers, 1000) << c.name;
    }
}

// The solver's tables are made for the variables counted on the same
// encoding written nowhere: the count must be the encoding's own, the
// teachers' limits included.
TEST(CompletionEncoding, AWriterThatWritesNothingCountsTheSameVariables)
{
    for (const bool inPairs : {true, false}) {
        MemoryModel mm(2, 4, 2);
        mm.teacher(1, 2, 2);
        mm.teacher(2, 3, 2);
        const int row = mm.course(Math, 4);
        mm.model.courseRows[row].together = inPairs;
        mm.model.courseRows[row].togetherNumber = inPairs ? 2 : 0;
        mm.course(Science, 2);
        mm.assign(1, 1, Math);
        mm.assign(1, 2, Math);
        mm.assign(2, 1, Science);
        mm.assign(2, 2, Science);
        RunModel& m = mm.prepare();
        CompletionRules rules(m, RuleOptions{});

        CaDiCaL::Solver solver;
        CnfWriter written(solver);
        CnfWriter counted;
        for (CnfWriter* w : {&written, &counted}) {
            CompletionEncoding e(*w, m, rules, false);
            e.build();
            e.addSoftLimits();
        }
        EXPECT_GT(counted.vars(), 0) << inPairs;
        EXPECT_EQ(counted.vars(), written.vars()) << inPairs;
        EXPECT_EQ(solver.solve(), SolverAnswer::Satisfiable) << inPairs;
    }
}

// Pairs over five days of seven periods: three fit side by side a day, 15
// a week. One teacher with a pair in each of 15 or 16 sections, or one
// section with 15 or 16 courses in pairs, each of its own teacher. With 16,
// one is given up, and the clauses say so at once: with every pair assumed
// held, the answer is no within a few conflicts (on its own the solver
// counts pigeons and holes for long). With 15, every pair is held.
TEST(CompletionEncoding, PairsThatCannotFitSideBySideAreGivenUpAtOnce)
{
    struct Case {
        const char* name;
        bool oneTeacher;
        int pairs;
    } cases[] = {
        {"a teacher, one pair too many", true, 16},
        {"a teacher, every pair fits", true, 15},
        {"a section, one pair too many", false, 16},
        {"a section, every pair fits", false, 15},
    };
    for (const Case& c : cases) {
        MemoryModel mm(5, 7, c.oneTeacher ? c.pairs : 1);
        for (int k = 1; k <= c.pairs; ++k) {
            const QString course = c.oneTeacher ? Math : Math + QString::number(k);
            if (k == 1 || !c.oneTeacher) {
                mm.teacher(k, 7, 7);
                const int row = mm.course(course, 2);
                mm.model.courseRows[row].together = true;
                mm.model.courseRows[row].togetherNumber = 2;
            }
            mm.assign(c.oneTeacher ? 1 : k, c.oneTeacher ? k : 1, course);
        }
        RunModel& m = mm.prepare();
        for (Assignment& a : m.assignments)
            a.classMaxInDay = 2;
        CompletionRules rules(m, RuleOptions{});

        CaDiCaL::Solver solver;
        CnfWriter w(solver);
        CompletionEncoding e(w, m, rules, false);
        e.build();
        ASSERT_EQ(e.pairsGivenUp.size(), size_t(c.pairs)) << c.name;
        for (const int givenUp : e.pairsGivenUp)
            solver.assume(-givenUp);
        if (c.pairs == 15) {
            EXPECT_EQ(solver.solve(), SolverAnswer::Satisfiable) << c.name;
            continue;
        }
        solver.limit("conflicts", 100);
        ASSERT_EQ(solver.solve(), SolverAnswer::Unsatisfiable) << c.name;
        int failed = 0;
        for (const int givenUp : e.pairsGivenUp)
            failed += solver.failed(-givenUp);
        EXPECT_GT(failed, 0) << c.name;
    }
}

}  // namespace
