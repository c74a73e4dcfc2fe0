#include <cadical.hpp>
#include <gtest/gtest.h>
#include <random>

#include "construct/cardinality.h"
#include "construct/coreminimum.h"

namespace {

constexpr int Vars = 9;
constexpr int Counted = 7;

// A random small set of clauses over 9 variables, the first 7 counted (each
// true one given up), leaning true so that something must be given up; one
// in ten has no answer at all, and one in four fixes the 8th variable false.
struct RandomClauses {
    std::vector<std::vector<int>> clauses;
    int fixed = 0;

    explicit RandomClauses(unsigned seed)
    {
        std::mt19937 random(seed);
        const int n = 8 + int(seed % 5) * 4;
        for (int i = 0; i < n; ++i) {
            std::vector<int> c;
            for (int j = 0; j < 3; ++j) {
                const int v = int(random() % Vars) + 1;
                c.push_back(random() % 3 == 0 ? -v : v);
            }
            clauses.push_back(c);
        }
        if (seed % 10 == 0) {
            for (const int a : {Vars, -Vars})
                for (const int b : {Vars - 1, 1 - Vars})
                    clauses.push_back({a, b});
        }
        fixed = seed % 4 == 0 ? -int(Counted + 1) : 0;
    }

    // Every assignment: the fewest of the counted true (of group `group`
    // alone: v % 3 == group; with `apart`, of the others), -1 without an
    // answer.
    int fewest(int group = -1, bool apart = false) const
    {
        int best = -1;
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
                count += val(v) && (group < 0 || (v % 3 == group) != apart);
            if (best < 0 || count < best)
                best = count;
        }
        return best;
    }
};

// The cores find the fewest true, as trying every assignment does, and the
// answer at the bound has that many; clauses with no answer at all say so;
// a fixed assumption is kept. The same where the questions first hold only
// some groups of the counted variables (here a third of them) and an answer
// that has a variable of another group true brings its group in: the cores
// among a few groups are cores all the same, and an answer with none of the
// others true is one at the bound. And the same again where the fewest of
// each group alone is known before the first question. What the cores prove
// apart from a group's literals holds among the other literals.
TEST(CoreMinimum, FindsTheFewestTrueAsEveryAssignmentDoes)
{
    int provedApart = 0;
    for (const int mode : {0, 1, 2}) {
        const bool byGroups = mode > 0;
        const bool known = mode == 2;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            const RandomClauses random(seed);
            const int fewest = random.fewest();

            CaDiCaL::Solver solver;
            CnfWriter w(solver);
            std::vector<int> counted;
            std::vector<int> groups;
            for (int v = 1; v <= Vars; ++v) {
                const int var = w.newVar();
                if (v <= Counted) {
                    counted.push_back(var);
                    groups.push_back(v % 3);
                }
            }
            for (const auto& c : random.clauses)
                w.clause(c);
            CoreMinimum cores(w, counted, byGroups ? groups : std::vector<int>{});
            if (known && fewest >= 0)
                for (int g = 0; g < 3; ++g)
                    cores.knownAtLeast(g, random.fewest(g));
            std::vector<bool> focus;
            if (byGroups)
                focus = {true, false, false};
            const std::vector<int> fixedAssumptions =
                random.fixed ? std::vector<int>{random.fixed} : std::vector<int>{};
            auto solve = [&solver](const std::vector<int>& a) {
                for (int lit : a)
                    solver.assume(lit);
                return solver.solve();
            };
            CoreMinimum::Step step = CoreMinimum::Raised;
            for (int i = 0; i < 30 && (step == CoreMinimum::Raised || step == CoreMinimum::Held); ++i) {
                step = cores.step(fixedAssumptions, solve, [&solver](int a) { return solver.failed(a); }, focus);
                if (step == CoreMinimum::Held && !cores.widen(focus, [&solver](int lit) { return solver.val(lit) > 0; }))
                    step = CoreMinimum::Found;
            }
            if (fewest < 0) {
                EXPECT_EQ(step, CoreMinimum::NoAnswer) << seed << " " << mode;
                continue;
            }
            ASSERT_EQ(step, CoreMinimum::Found) << seed << " " << mode;
            EXPECT_EQ(cores.atLeast(), fewest) << seed << " " << mode;
            for (int g = 0; g < 3; ++g) {
                std::vector<bool> in(counted.size());
                for (size_t i = 0; i < counted.size(); ++i)
                    in[i] = int(i + 1) % 3 == g;
                const int apart = cores.atLeastApart(in);
                EXPECT_LE(apart, random.fewest(g, true)) << seed << " " << mode << " " << g;
                provedApart += apart;
            }
            int count = 0;
            for (int v : counted)
                count += solver.val(v) > 0;
            EXPECT_EQ(count, fewest) << seed << " " << mode;
            if (random.fixed) {
                EXPECT_LT(solver.val(-random.fixed), 0) << seed;
            }
        }
    }
    EXPECT_GT(provedApart, 0);
}

}  // namespace
