#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace CaDiCaL {
class Solver;
}

// What CaDiCaL's solve() answers.
namespace SolverAnswer {
constexpr int Satisfiable = 10;
constexpr int Unsatisfiable = 20;
}  // namespace SolverAnswer

// Sets the solver up for timetables: tuned for finding answers (target
// phases, stabilising), without local search between restarts and without
// the simplifications between searches (elimination, probing, subsumption,
// vivification, ...), which on these clauses cost more than they save: they
// took the first answer at 60 sections from about 1.2 s to about 3.9 s.
// It writes nothing to standard output.
void tuneForTimetables(CaDiCaL::Solver& solver);

// Clauses and counting constraints written straight into a CaDiCaL solver.
// Literals are DIMACS numbers: v > 0 for a variable, -v for its negation.
class CnfWriter {
public:
    explicit CnfWriter(CaDiCaL::Solver& solver) : m_solver(&solver) {}
    // Writes nothing: counts the variables the same clauses would take
    // (it has no solver()).
    CnfWriter() = default;

    int newVar() { return ++m_vars; }
    int vars() const { return m_vars; }
    void clause(const std::vector<int>& lits);
    void clause(std::initializer_list<int> lits);

    // At most one of `lits` is true (a ladder of auxiliary variables above
    // pairwiseUpTo literals, pairs below). With guard != 0 the constraint
    // holds only while guard is true.
    void atMostOne(std::span<const int> lits, int guard = 0);
    void setPairwiseUpTo(int n) { m_pairwiseUpTo = n; }

    // A totalizer over `lits`, cut at `cap` outputs: out[i] (i = 0 .. cap - 1)
    // is true exactly when at least i + 1 of the literals are true. A literal
    // may stand in `lits` more than once (it then counts that many times).
    std::vector<int> totalizer(std::span<const int> lits, int cap);
    // A totalizer over counts that are totalizers' outputs themselves.
    std::vector<int> sum(const std::vector<std::vector<int>>& counts, int cap);

    // sum(lits) <= k, or sum(lits) >= k, given the totalizer's outputs; with
    // guard != 0 only while guard is true.
    void atMost(const std::vector<int>& counted, int k, int guard = 0);
    void atLeast(const std::vector<int>& counted, int k, int guard = 0);
    // "At most k of `lits` true" as assumptions: every literal false for
    // k <= 0; else one, on `count`, a totalizer of them built the first time
    // (and again, larger, when k outgrows it); none when k covers them all.
    std::vector<int> atMostAssumptions(std::vector<int>& count, const std::vector<int>& lits, int k);

    CaDiCaL::Solver& solver() { return *m_solver; }

private:
    std::vector<int> merge(std::span<const int> a, std::span<const int> b, int cap);
    std::vector<int> sum(const std::vector<std::vector<int>>& counts, size_t first, size_t last, int cap);

    void put(int lit);

    CaDiCaL::Solver* m_solver = nullptr;
    int m_pairwiseUpTo = 5;
    int m_vars = 0;
};
