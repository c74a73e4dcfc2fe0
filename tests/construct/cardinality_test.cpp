#include <cadical.hpp>
#include <gtest/gtest.h>

#include "construct/cardinality.h"

namespace {

// Every output of a totalizer, cut or not, is true exactly when at least
// that many of its literals are: tried on every assignment of the inputs.
TEST(CnfWriter, ATotalizerCountsItsLiteralsExactlyUpToItsCap)
{
    for (const auto& [n, cap] : {std::pair{1, 1}, {2, 2}, {3, 1}, {5, 3}, {6, 6}, {7, 2}}) {
        CaDiCaL::Solver solver;
        CnfWriter w(solver);
        std::vector<int> lits;
        for (int i = 0; i < n; ++i)
            lits.push_back(w.newVar());
        const std::vector<int> out = w.totalizer(lits, cap);
        ASSERT_EQ(int(out.size()), std::min(n, cap));
        for (int mask = 0; mask < (1 << n); ++mask) {
            int count = 0;
            for (int i = 0; i < n; ++i) {
                const bool on = mask & (1 << i);
                count += on;
                solver.assume(on ? lits[i] : -lits[i]);
            }
            ASSERT_EQ(solver.solve(), SolverAnswer::Satisfiable);
            for (int k = 0; k < int(out.size()); ++k)
                EXPECT_EQ(solver.val(out[k]) > 0, count >= k + 1) << n << " " << cap << " " << mask << " " << k;
        }
    }
}

// A solver set up for timetables keeps quiet, even when the clauses
// contradict each other as they are added (it had printed a line of its
// own into the benchmark's output).
TEST(CnfWriter, ATunedSolverWritesNothingToStandardOutput)
{
    testing::internal::CaptureStdout();
    {
        CaDiCaL::Solver solver;
        tuneForTimetables(solver);
        CnfWriter w(solver);
        const int a = w.newVar();
        const int b = w.newVar();
        w.clause({a});
        w.clause({-a, b});
        w.clause({-b});
        EXPECT_EQ(solver.solve(), SolverAnswer::Unsatisfiable);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
