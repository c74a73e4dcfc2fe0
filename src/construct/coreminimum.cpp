#include "construct/coreminimum.h"

#include <algorithm>

#include "construct/cardinality.h"

CoreMinimum::CoreMinimum(CnfWriter& writer, const std::vector<int>& lits) : m_w(writer)
{
    for (int lit : lits)
        m_soft.push_back(Soft{lit});
}

std::vector<int> CoreMinimum::assumptions() const
{
    std::vector<int> a;
    a.reserve(m_soft.size());
    for (const Soft& s : m_soft)
        a.push_back(-s.lit);
    return a;
}

int CoreMinimum::outputOf(int count, int k)
{
    Count& c = m_counts[count];
    if (int(c.outputs.size()) <= k)
        c.outputs = m_w.totalizer(c.inputs, std::min(int(c.inputs.size()), 2 * k + 2));
    return c.outputs[k];
}

CoreMinimum::Step CoreMinimum::step(const std::vector<int>& fixed, const Solve& solve, const Failed& failed)
{
    std::vector<int> asked = fixed;
    const std::vector<int> own = assumptions();
    asked.insert(asked.end(), own.begin(), own.end());
    const int answer = solve(asked);
    if (answer == SolverAnswer::Satisfiable)
        return Found;
    if (answer != SolverAnswer::Unsatisfiable)
        return Undecided;
    std::vector<Soft> core;
    std::vector<Soft> rest;
    for (const Soft& s : m_soft)
        (failed(-s.lit) ? core : rest).push_back(s);
    if (core.empty())
        return NoAnswer;
    ++m_atLeast;
    m_soft = std::move(rest);
    // A count in the core may hold one more of its inputs.
    for (const Soft& s : core)
        if (s.count >= 0 && s.k + 1 < int(m_counts[s.count].inputs.size()))
            m_soft.push_back(Soft{outputOf(s.count, s.k + 1), s.count, s.k + 1});
    // Of the core, at most one more (a core of one is given up for good).
    if (core.size() > 1) {
        Count c;
        for (const Soft& s : core)
            c.inputs.push_back(s.lit);
        m_counts.push_back(std::move(c));
        const int index = int(m_counts.size()) - 1;
        m_soft.push_back(Soft{outputOf(index, 1), index, 1});
    }
    return Raised;
}
