#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "construct/completionrules.h"

class RunModel;
class CompletionEncoding;
namespace CaDiCaL {
class Solver;
class Terminator;
}

// One thing to mend: a teacher's day over the limits (teacher, day), or an
// assignment short of its pairs (assignment).
struct MendTarget {
    int teacher = -1;
    int day = -1;
    int assignment = -1;
};

// What a small search asks of its placement.
//   Every:  every teacher-day (for a pair: every assignment short of its
//           pairs) in the neighbourhood is mended, not only the target;
//   Target: the target is, and nothing gets worse;
//   Trade:  the target is, and no day of a held teacher comes over the
//           limits; the days of other teachers may (they are mended after).
enum class MendAsk { Every, Target, Trade };

// A neighbourhood to place again: the lessons taken out, the target, and
// the questions asked in turn until one has an answer.
struct Neighbourhood {
    MendTarget target;
    std::vector<PlacedLesson> lifted;
    std::vector<MendAsk> asks;
    std::vector<bool> held;   // by teacher: its days may not come over the limits (Trade)
    // By assignment: the pairs its lifted lessons may hold at most (the
    // pairs wanted less those its other lessons hold); empty: no cap.
    std::vector<int> pairCap;
};

// A change of the timetable: the lessons taken out, the lessons put in.
struct TimetableChange {
    std::vector<PlacedLesson> lifted;
    std::vector<PlacedLesson> found;
};

// Applies a change through the rules' place operations.
void applyChange(CompletionRules& rules, const TimetableChange& change);

// The teacher-days over the limits (teacher, day) among the teachers of the lessons.
std::set<std::pair<int, int>> daysOverOf(const CompletionRules& rules, const std::vector<PlacedLesson>& lessons);

// The small exact search over a neighbourhood on the rules' model: its
// lessons are taken out and placed again so that the first question with an
// answer holds, no pair the lessons held is given up (one more for a pair
// target) and no teacher-day becomes over the limits (in a trade, none of a
// held teacher). Returns true with
// `found` set; the model is left as it was in every case (whoever writes
// `found` tests each lesson with its stage's test). `halt` ends the solver
// at once, and so does `keepRunning` (if any) once it says false.
bool searchNeighbourhood(CompletionRules& rules, const Neighbourhood& n, size_t assignments,
                         const std::atomic<bool>& halt, std::vector<PlacedLesson>& found,
                         const std::function<bool()>& keepRunning = {});

// A copy of the model with rules of its own, for a search on another
// thread; kept in step with the master by replaying its changes in order.
class ModelReplica {
public:
    explicit ModelReplica(const CompletionRules& master);
    ~ModelReplica();
    CompletionRules& rules() { return *m_rules; }
    void apply(const TimetableChange& change) { applyChange(*m_rules, change); }

private:
    std::unique_ptr<RunModel> m_model;
    std::unique_ptr<CompletionRules> m_rules;
};

// The small search on the whole school's solver: the lessons outside the
// neighbourhood are assumed where they stand, so nothing is encoded again,
// and what the solver learns stays for the proofs after. The encoding's soft
// limits must be in. One thread at a time; while it lives, the solver's own
// terminator is off.
class WholeSchoolSearch {
public:
    WholeSchoolSearch(CaDiCaL::Solver& solver, const CompletionEncoding& encoding, CaDiCaL::Terminator* own,
                      const std::vector<PlacedLesson>& placed);
    ~WholeSchoolSearch();
    WholeSchoolSearch(const WholeSchoolSearch&) = delete;
    WholeSchoolSearch& operator=(const WholeSchoolSearch&) = delete;

    void apply(const TimetableChange& change);
    // As searchNeighbourhood, on the model as it stands (the lessons in
    // place): 1 with `found`, 0 without an answer, -1 where the timetable is
    // no answer of these clauses (the caller searches on a solver of its own).
    int search(CompletionRules& rules, const Neighbourhood& n, const std::atomic<bool>& halt,
               std::vector<PlacedLesson>& found, const std::function<bool()>& keepRunning = {});

private:
    int indexOf(const PlacedLesson& l) const;
    bool set(const std::vector<PlacedLesson>& lessons, bool on);

    CaDiCaL::Solver& m_solver;
    const CompletionEncoding& m_e;
    CaDiCaL::Terminator* m_own;
    std::vector<bool> m_on;   // by lesson of the encoding: in the timetable
    std::unordered_map<long long, int> m_index;
    std::vector<int> m_pairCap;   // by assignment: the pairs the clauses let it hold
    bool m_complete = true;       // every lesson of the timetable has its variable
};
