#pragma once

#include <functional>
#include <vector>

class CnfWriter;

// The fewest of some literals true (each a thing given up: a pair, a
// teacher-day over the limits) in an answer of a solver's clauses, found
// from below by unsatisfiable cores. Every literal is first assumed false;
// each no names some of the assumptions it rests on (a core): at least one
// of them must go, so the bound rises by one, and they are replaced by one
// assumption that at most one of them is true (a count over them, raised
// the same way when it is in a core itself). The first yes is an answer at
// the bound: the fewest, proved. Disjoint cores give the bound in a few
// quick questions when it is small, where a count over all the literals
// asks the solver to count them all.
class CoreMinimum {
public:
    // The solver's answer under assumptions: SolverAnswer's values, 0 when
    // it gave up; after a no, `failed` tells whether an assumption was used.
    using Solve = std::function<int(const std::vector<int>& assumptions)>;
    using Failed = std::function<bool(int assumption)>;

    // `groups`, when given, names a group of each literal (a teacher, say),
    // for the questions that ask about some groups alone (step()'s focus).
    CoreMinimum(CnfWriter& writer, const std::vector<int>& lits, const std::vector<int>& groups = {});

    // Asks once, under `fixed` beside its own assumptions: an answer at the
    // bound (in the solver), a core (the bound one higher), no answer in
    // the solver's budget, or none at all under `fixed` alone.
    // With `focus` (by group), only the assumptions of the groups in it are
    // asked (a count over literals of several groups, when one of them is;
    // a literal of no group in the focus's range always):
    // a no is a core all the same, found among fewer literals (a small core
    // comes far sooner than the solver finds one among all of them), and a
    // yes (Held) is an answer at the bound for those groups, which says
    // nothing of the others.
    enum Step { Found, Raised, Undecided, NoAnswer, Held };
    Step step(const std::vector<int>& fixed, const Solve& solve, const Failed& failed,
              const std::vector<bool>& focus = {});

    // After Held: brings into `focus` the groups with a literal true in the
    // answer (`isTrue`); false when there is none, and the answer is then
    // one at the bound for every literal (Found).
    bool widen(std::vector<bool>& focus, const std::function<bool(int lit)>& isTrue) const;

    // Known from elsewhere: every answer has at least `k` of the literals of
    // `group` true. Before the first step: the group's literals are asked
    // as a count that holds k of them (as after k cores among them alone),
    // and the bound starts k higher.
    void knownAtLeast(int group, int k);

    // Proved: every answer has at least this many true.
    int atLeast() const { return m_atLeast; }

    // Of that, proved among the literals apart from those marked in `in`
    // (by index into the literals given): the cores (and known bounds) that
    // rest on none of them. The cores that share a count stand together,
    // as one bound over all their literals.
    int atLeastApart(const std::vector<bool>& in) const;

private:
    // One assumption: a literal assumed false. A count's output (its k-th:
    // more than k of its inputs true) stands for the count itself.
    struct Soft {
        int lit = 0;
        int count = -1;   // index into m_counts, or -1
        int k = 0;
        std::vector<int> groups;   // of the literals it counts
        int from = 0;     // one of the literals it stands for (index into m_lits)
    };
    struct Count {
        std::vector<int> inputs;
        std::vector<int> outputs;
    };
    int outputOf(int count, int k);
    // The literals that cores have joined (by index into m_lits): each
    // set's first, and the cores and known bounds that rest on the set.
    int setOf(int lit) const;
    int join(int a, int b);

    CnfWriter& m_w;
    std::vector<int> m_lits;     // as given, with their groups
    std::vector<int> m_groups;
    std::vector<Soft> m_soft;
    std::vector<Count> m_counts;
    int m_atLeast = 0;
    std::vector<int> m_set;
    std::vector<int> m_setBound;
};
