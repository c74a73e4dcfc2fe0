#include "construct/cardinality.h"

#include <algorithm>
#include <cadical.hpp>

void tuneForTimetables(CaDiCaL::Solver& solver)
{
    solver.configure("sat");
    // The solver's own messages would go to standard output, into the
    // benchmark's JSON line (a search whose clauses contradict each other
    // at once says so there).
    solver.set("quiet", 1);
    solver.set("phase", 0);
    solver.set("walk", 0);
    for (const char* option : {"elim", "probe", "subsume", "vivify", "compact", "ternary", "decompose"})
        solver.set(option, 0);
}

void CnfWriter::put(int lit)
{
    if (m_solver)
        m_solver->add(lit);
}

void CnfWriter::clause(const std::vector<int>& lits)
{
    for (int l : lits)
        put(l);
    put(0);
}

void CnfWriter::clause(std::initializer_list<int> lits)
{
    for (int l : lits)
        put(l);
    put(0);
}

void CnfWriter::atMostOne(std::span<const int> lits, int guard)
{
    const int n = int(lits.size());
    if (n < 2)
        return;
    auto add = [&](std::initializer_list<int> c) {
        for (int l : c)
            put(l);
        if (guard)
            put(-guard);
        put(0);
    };
    if (n <= m_pairwiseUpTo) {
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

std::vector<int> CnfWriter::merge(std::span<const int> a, std::span<const int> b, int cap)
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
        for (int j = 0; j <= nb && i + j <= n; ++j) {
            const int k = i + j;
            if (k >= 1) {
                if (i > 0)
                    put(-a[i - 1]);
                if (j > 0)
                    put(-b[j - 1]);
                put(out[k - 1]);
                put(0);
            }
            if (k < n) {
                if (i < na)
                    put(a[i]);
                if (j < nb)
                    put(b[j]);
                put(-out[k]);
                put(0);
            }
        }
    return out;
}

std::vector<int> CnfWriter::totalizer(std::span<const int> lits, int cap)
{
    if (lits.empty() || cap <= 0)
        return {};
    if (lits.size() == 1)
        return {lits[0]};
    std::span<const int> left = lits.first(lits.size() / 2);
    std::span<const int> right = lits.subspan(lits.size() / 2);
    // The halves as in sum(), the right one numbered first; a single
    // literal is its own count.
    std::vector<int> leftCount;
    std::vector<int> rightCount;
    if (right.size() > 1) {
        rightCount = totalizer(right, cap);
        right = rightCount;
    }
    if (left.size() > 1) {
        leftCount = totalizer(left, cap);
        left = leftCount;
    }
    return merge(left, right, cap);
}

std::vector<int> CnfWriter::sum(const std::vector<std::vector<int>>& counts, int cap)
{
    return sum(counts, 0, counts.size(), cap);
}

std::vector<int> CnfWriter::sum(const std::vector<std::vector<int>>& counts, size_t first, size_t last, int cap)
{
    if (first >= last || cap <= 0)
        return {};
    if (last - first == 1) {
        const std::vector<int>& c = counts[first];
        return std::vector<int>(c.begin(), c.begin() + std::min<long>(cap, long(c.size())));
    }
    const size_t half = first + (last - first) / 2;
    // The right half's variables first (the order every stored measurement
    // of the search was taken with), the left half's after.
    const std::vector<int> right = sum(counts, half, last, cap);
    const std::vector<int> left = sum(counts, first, half, cap);
    return merge(left, right, cap);
}

std::vector<int> CnfWriter::atMostAssumptions(std::vector<int>& count, const std::vector<int>& lits, int k)
{
    std::vector<int> assumptions;
    if (k <= 0) {
        for (int lit : lits)
            assumptions.push_back(-lit);
    } else if (k < int(lits.size())) {
        if (int(count.size()) < k + 1)
            count = totalizer(lits, std::min(int(lits.size()), 2 * k + 1));
        assumptions.push_back(-count[k]);
    }
    return assumptions;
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
