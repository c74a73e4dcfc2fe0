#include "construct/cardinality.h"

#include <algorithm>
#include <cadical.hpp>

void tuneForTimetables(CaDiCaL::Solver& solver)
{
    solver.configure("sat");
    solver.set("phase", 0);
    solver.set("walk", 0);
    for (const char* option : {"elim", "probe", "subsume", "vivify", "compact", "ternary", "decompose"})
        solver.set(option, 0);
}

void CnfWriter::clause(const std::vector<int>& lits)
{
    for (int l : lits)
        m_solver.add(l);
    m_solver.add(0);
}

void CnfWriter::clause(std::initializer_list<int> lits)
{
    for (int l : lits)
        m_solver.add(l);
    m_solver.add(0);
}

void CnfWriter::atMostOne(const std::vector<int>& lits, int guard)
{
    const int n = int(lits.size());
    if (n < 2)
        return;
    auto add = [&](std::initializer_list<int> c) {
        for (int l : c)
            m_solver.add(l);
        if (guard)
            m_solver.add(-guard);
        m_solver.add(0);
    };
    if (n <= 5) {
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                add({-lits[i], -lits[j]});
        return;
    }
    // s[i]: one of lits[0 .. i] is true.
    int prev = newVar();
    add({-lits[0], prev});
    for (int i = 1; i < n; ++i) {
        add({-lits[i], -prev});
        if (i == n - 1)
            break;
        const int s = newVar();
        add({-lits[i], s});
        add({-prev, s});
        prev = s;
    }
}

std::vector<int> CnfWriter::merge(const std::vector<int>& a, const std::vector<int>& b, int cap)
{
    const int na = int(a.size());
    const int nb = int(b.size());
    const int n = std::min(cap, na + nb);
    std::vector<int> out(n);
    for (int& o : out)
        o = newVar();
    // Upward: i of a and j of b true give out[i + j - 1] true.
    // Downward: out[k] true needs i of a and j of b with i + j = k + 1.
    for (int i = 0; i <= na; ++i)
        for (int j = 0; j <= nb; ++j) {
            const int k = i + j;
            if (k >= 1 && k <= n) {
                std::vector<int> c;
                if (i > 0)
                    c.push_back(-a[i - 1]);
                if (j > 0)
                    c.push_back(-b[j - 1]);
                c.push_back(out[k - 1]);
                clause(c);
            }
            if (k < n) {
                std::vector<int> c;
                if (i < na)
                    c.push_back(a[i]);
                if (j < nb)
                    c.push_back(b[j]);
                c.push_back(-out[k]);
                clause(c);
            }
        }
    return out;
}

std::vector<int> CnfWriter::totalizer(const std::vector<int>& lits, int cap)
{
    if (lits.empty() || cap <= 0)
        return {};
    if (lits.size() == 1)
        return {lits[0]};
    const size_t half = lits.size() / 2;
    const std::vector<int> left = totalizer(std::vector<int>(lits.begin(), lits.begin() + half), cap);
    const std::vector<int> right = totalizer(std::vector<int>(lits.begin() + half, lits.end()), cap);
    return merge(left, right, cap);
}

void CnfWriter::atMost(const std::vector<int>& counted, int k, int guard)
{
    if (k < 0) {
        if (guard)
            clause({-guard});
        else
            clause(std::vector<int>{});
        return;
    }
    if (k >= int(counted.size()))
        return;
    if (guard)
        clause({-counted[k], -guard});
    else
        clause({-counted[k]});
}

void CnfWriter::atLeast(const std::vector<int>& counted, int k, int guard)
{
    if (k <= 0)
        return;
    if (k > int(counted.size())) {
        if (guard)
            clause({-guard});
        else
            clause(std::vector<int>{});
        return;
    }
    if (guard)
        clause({counted[k - 1], -guard});
    else
        clause({counted[k - 1]});
}
