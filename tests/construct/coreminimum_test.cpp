#include <cadical.hpp>
#include <gtest/gtest.h>
#include <random>

#include "construct/cardinality.h"
#include "construct/coreminimum.h"

namespace {

// Random small sets of clauses over 9 variables, the first 7 counted (each
// true one given up): the cores find the fewest true, as trying every
// assignment does, and the answer at the bound has that many; clauses with
// no answer at all say so; a fixed assumption is kept.
TEST(CoreMinimum, FindsTheFewestTrueAsEveryAssignmentDoes)
{
    constexpr int Vars = 9;
    constexpr int Counted = 7;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        std::vector<std::vector<int>> clauses;
        const int n = 8 + int(seed % 5) * 4;
        for (int i = 0; i < n; ++i) {
            std::vector<int> c;
            for (int j = 0; j < 3; ++j) {
                const int v = int(random() % Vars) + 1;
                c.push_back(random() % 3 == 0 ? -v : v);   // leaning true: something must be given up
            }
            clauses.push_back(c);
        }
        if (seed % 10 == 0) {   // no answer at all
            for (const int a : {Vars, -Vars})
                for (const int b : {Vars - 1, 1 - Vars})
                    clauses.push_back({a, b});
        }
        const int fixed = seed % 4 == 0 ? -int(Counted + 1) : 0;   // the 8th variable false, on some
        // Every assignment: the fewest of the counted true.
        int fewest = -1;
        for (int mask = 0; mask < (1 << Vars); ++mask) {
            auto val = [mask](int lit) { return bool(mask & (1 << (std::abs(lit) - 1))) == (lit > 0); };
            if (fixed && !val(fixed))
                continue;
            bool all = true;
            for (const auto& c : clauses)
                all = all && std::any_of(c.begin(), c.end(), val);
            if (!all)
                continue;
            int count = 0;
            for (int v = 1; v <= Counted; ++v)
                count += val(v);
            if (fewest < 0 || count < fewest)
                fewest = count;
        }

        CaDiCaL::Solver solver;
        CnfWriter w(solver);
        std::vector<int> counted;
        for (int v = 1; v <= Vars; ++v) {
            const int var = w.newVar();
            if (v <= Counted)
                counted.push_back(var);
        }
        for (const auto& c : clauses)
            w.clause(c);
        CoreMinimum cores(w, counted);
        const std::vector<int> fixedAssumptions = fixed ? std::vector<int>{fixed} : std::vector<int>{};
        auto solve = [&solver](const std::vector<int>& a) {
            for (int lit : a)
                solver.assume(lit);
            return solver.solve();
        };
        CoreMinimum::Step step = CoreMinimum::Raised;
        for (int i = 0; i < 20 && step == CoreMinimum::Raised; ++i)
            step = cores.step(fixedAssumptions, solve, [&solver](int a) { return solver.failed(a); });
        if (fewest < 0) {
            EXPECT_EQ(step, CoreMinimum::NoAnswer) << seed;
            continue;
        }
        ASSERT_EQ(step, CoreMinimum::Found) << seed;
        EXPECT_EQ(cores.atLeast(), fewest) << seed;
        int count = 0;
        for (int v : counted)
            count += solver.val(v) > 0;
        EXPECT_EQ(count, fewest) << seed;
        if (fixed) {
            EXPECT_LT(solver.val(-fixed), 0) << seed;
        }
    }
}

}  // namespace
