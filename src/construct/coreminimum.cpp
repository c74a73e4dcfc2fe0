/*
 * Finds a proved lower bound on how many of the given literals must be true, and an answer at that
 * bound, by asking the solver under assumptions and turning each core into a raised bound. Every
 * literal starts as a plain assumption and as a union-find set of its own. step() rewrites the
 * assumption list after each core, and counts (totalizers from the writer) stand for merged cores.
 * The sets record which literals each part of the bound rests on: m_setBound always sums to
 * m_atLeast. knownAtLeast() must run before the first step, and widen() follows a Held answer.
 */
#include "construct/coreminimum.h"

#include <algorithm>

#include "construct/cardinality.h"

// Each literal gets its group only while groups reaches that far; a literal with no group is
// always asked under a focus.
CoreMinimum::CoreMinimum(CnfWriter& writer, const std::vector<int>& lits, const std::vector<int>& groups)
    : m_w(writer), m_lits(lits), m_groups(groups), m_set(lits.size()), m_setBound(lits.size(), 0)
{
    for (size_t i = 0; i < lits.size(); ++i) {
        m_soft.push_back(
            Soft{lits[i], -1, 0, i < groups.size() ? std::vector<int>{groups[i]} : std::vector<int>{}, int(i)});
        m_set[i] = int(i);
    }
}

// Plain walk to the root with no path compression, so it stays const and a root changes only
// through join.
int CoreMinimum::setOf(int lit) const
{
    while (m_set[lit] != lit)
        lit = m_set[lit];
    return lit;
}

// Hangs b's root under a's and moves b's bound onto a, keeping the sum of bounds unchanged; e.g.
// roots with bounds 2 and 1 become one root with 3.
int CoreMinimum::join(int a, int b)
{
    a = setOf(a);
    b = setOf(b);
    if (a != b) {
        m_set[b] = a;
        m_setBound[a] += m_setBound[b];
        m_setBound[b] = 0;
    }
    return a;
}

// Marks the root of every literal in `in`, then sums the bounds of unmarked roots, so a set with
// any marked literal adds nothing; e.g. cores over {0,1} and {2} give 1 each, and marking literal
// 0 leaves 1.
int CoreMinimum::atLeastApart(const std::vector<bool>& in) const
{
    std::vector<bool> touched(m_lits.size(), false);
    for (size_t i = 0; i < m_lits.size() && i < in.size(); ++i)
        if (in[i])
            touched[setOf(int(i))] = true;
    int n = 0;
    for (size_t i = 0; i < m_lits.size(); ++i)
        if (m_set[i] == int(i) && !touched[i])
            n += m_setBound[i];
    return n;
}

// Builds the totalizer lazily and rebuilds it when output k is missing, asking for up to 2k+2
// outputs so later raises reuse it; e.g. k=1 over 5 inputs builds 4, then k=4 rebuilds with 5.
// Callers keep k below the input count.
int CoreMinimum::outputOf(int count, int k)
{
    Count& c = m_counts[count];
    if (int(c.outputs.size()) <= k)
        c.outputs = m_w.totalizer(c.inputs, std::min(int(c.inputs.size()), 2 * k + 2));
    return c.outputs[k];
}

// Takes every still-plain assumption whose only group is `group`, joins their sets and credits k
// to that set and to the bound; k<=0 or no such literal changes nothing.
void CoreMinimum::knownAtLeast(int group, int k)
{
    if (k <= 0)
        return;
    Count c;
    std::vector<Soft> rest;
    int set = -1;
    for (Soft& s : m_soft)
        if (s.count < 0 && s.groups.size() == 1 && s.groups.front() == group) {
            c.inputs.push_back(s.lit);
            set = set < 0 ? setOf(s.from) : join(set, s.from);
        } else {
            rest.push_back(std::move(s));
        }
    if (c.inputs.empty())
        return;
    m_soft = std::move(rest);
    // More than all of them can't be required.
    k = std::min(k, int(c.inputs.size()));
    m_atLeast += k;
    m_setBound[set] += k;
    if (k == int(c.inputs.size()))
        return;   // every one of them given up for good
    // E.g. 5 literals with k=2: the bound rises by 2 and one assumption on output 2 (at most 2
    // true) replaces the five.
    m_counts.push_back(std::move(c));
    const int index = int(m_counts.size()) - 1;
    m_soft.push_back(Soft{outputOf(index, k), index, k, {group}, set});
}

// Asks `fixed` plus the negation of each asked assumption; after a no, the asked assumptions the
// solver used form the core, which raises the bound by one on their joined set.
CoreMinimum::Step CoreMinimum::step(const std::vector<int>& fixed, const Solve& solve, const Failed& failed,
                                    const std::vector<bool>& focus)
{
    // A literal of no group the focus can hold is always asked.
    auto asked = [&focus](const Soft& s) {
        return focus.empty() || s.groups.empty() || std::any_of(s.groups.begin(), s.groups.end(), [&focus](int g) {
                   return g < 0 || size_t(g) >= focus.size() || focus[g];
               });
    };
    std::vector<int> ask = fixed;
    for (const Soft& s : m_soft)
        if (asked(s))
            ask.push_back(-s.lit);
    const int answer = solve(ask);
    // Unfocused, a yes is the proved minimum; focused, it settles only the asked groups.
    if (answer == SolverAnswer::Satisfiable)
        return focus.empty() ? Found : Held;
    // A stop or exhausted budget leaves every member unchanged.
    if (answer != SolverAnswer::Unsatisfiable)
        return Undecided;
    std::vector<Soft> core;
    std::vector<Soft> rest;
    for (const Soft& s : m_soft)
        (asked(s) && failed(-s.lit) ? core : rest).push_back(s);
    // No assumption used: `fixed` alone has no answer.
    if (core.empty())
        return NoAnswer;
    ++m_atLeast;
    int set = setOf(core.front().from);
    for (const Soft& s : core)
        set = join(set, s.from);
    ++m_setBound[set];
    m_soft = std::move(rest);
    // A count in the core may hold one more of its inputs.
    for (const Soft& s : core)
        if (s.count >= 0 && s.k + 1 < int(m_counts[s.count].inputs.size()))
            m_soft.push_back(Soft{outputOf(s.count, s.k + 1), s.count, s.k + 1, s.groups, s.from});
    // Of the core, at most one more (a core of one is given up for good).
    if (core.size() > 1) {
        // E.g. a core of a, b and c becomes one count over them with output 1 assumed false, and
        // its groups are sorted and deduplicated.
        Count c;
        std::vector<int> groups;
        for (const Soft& s : core) {
            c.inputs.push_back(s.lit);
            groups.insert(groups.end(), s.groups.begin(), s.groups.end());
        }
        std::sort(groups.begin(), groups.end());
        groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
        m_counts.push_back(std::move(c));
        const int index = int(m_counts.size()) - 1;
        m_soft.push_back(Soft{outputOf(index, 1), index, 1, std::move(groups), set});
    }
    return Raised;
}

// Adds each in-range group not yet focused that has a literal true in the last answer; literals
// past `groups` or with a negative group are skipped, being asked always.
bool CoreMinimum::widen(std::vector<bool>& focus, const std::function<bool(int lit)>& isTrue) const
{
    bool more = false;
    for (size_t i = 0; i < m_lits.size() && i < m_groups.size(); ++i) {
        const int g = m_groups[i];
        if (g >= 0 && size_t(g) < focus.size() && !focus[g] && isTrue(m_lits[i]))
            focus[g] = more = true;
    }
    return more;
}
