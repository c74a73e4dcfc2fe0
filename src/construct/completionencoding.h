#pragma once

#include <functional>
#include <map>
#include <tuple>
#include <vector>

class CnfWriter;
class CompletionRules;
class RunModel;
struct Assignment;

// A group of conditions of the school that the diagnosis may take away as a
// whole to see whether a timetable would then exist.
struct ConditionGroup {
    enum Kind {
        TeacherWish,      // the teacher's unsuitable slots of one day
        CourseCondition,  // the slot conditions of a course in a grade
        DayMaximum,       // the per-day maximum of an assignment's course in its section
        WeeklyCount,      // the weekly count of an assignment
        TeacherLimits,    // a teacher's daily and consecutive limits (when strict)
        ManualLesson,     // a lesson of the manual table stands where it was put
    };
    Kind kind = WeeklyCount;
    int teacher = -1;
    int day = -1;
    int courseRow = -1;
    int assignment = -1;
    int slot = 0;         // of a manual lesson
    int literal = 0;      // true: the group's conditions hold
};

// The completion problem as clauses: which lessons stand where on the
// prepared model (activities and manual lessons in place).
//
// Variables: a single lesson of an assignment at a slot, and a pair start,
// created only where CompletionRules lets the lesson stand. Clauses: every
// assignment's weekly count, one lesson per section and slot and per teacher
// and slot, the per-day maximum of the course in the section, the pairs (each
// pair not placed sets one "given up" literal), the teachers' daily and
// consecutive limits (each teacher-day over them sets one "over" literal; the
// literals are forced false when the limits are strict).
//
// With `diagnose`, lessons blocked only by a teacher's wishes or a course's
// conditions get variables too, guarded by the literal of their group, and the
// per-day maxima, weekly counts and strict teacher limits hold under group
// literals; pairs and soft limits are free.
class CompletionEncoding {
public:
    struct Lesson {
        int assignment = -1;
        int slot = 0;
        int var = 0;
        bool pair = false;    // a pair at slot and slot + 1
    };

    CompletionEncoding(CnfWriter& writer, const RunModel& model, const CompletionRules& rules, bool diagnose);
    // Only the assignments marked here (by index) are searched; before build().
    void restrictTo(const std::vector<bool>& only) { m_only = only; }
    // With `diagnose`: lessons of the manual table, taken out of the model
    // (counted in their assignments' need), that stand at their slots while
    // their groups hold; before build().
    struct ManualPlacement {
        int assignment = -1;
        int slot = 0;
    };
    void keepManual(const std::vector<ManualPlacement>& manual) { m_manual = manual; }
    // The pairs each assignment (by index) may hold among the lessons
    // searched, where its lessons that stay hold some of those the pair
    // stage would try; before build().
    void capPairs(const std::vector<int>& cap) { m_pairCap = cap; }
    // Chooses the assignments to search and their pairs, and whether they
    // share slot literals (manyPairs()), before any clause; build() does it
    // first where it is not done.
    void plan();
    void build();
    // build() gives up (leaving the clauses unfinished, not to be solved)
    // as soon as this says so.
    void setAbort(std::function<bool()> abort) { m_abort = std::move(abort); }
    bool aborted() const { return m_aborted; }
    // The teachers' soft limits, added once a timetable is found (strict
    // limits and the diagnosis have them from the start): a first answer
    // comes faster without them.
    // `teachers` (by index; all when empty): only theirs.
    void addSoftLimits(const std::vector<bool>& teachers = {});
    // Many periods are wanted in pairs (a fifth of them or more): the
    // lessons of an assignment share their slot literals (see addOccupancy).
    bool manyPairs() const { return m_shareSlots; }

    std::vector<Lesson> lessons;
    std::vector<int> pairsGivenUp;   // one literal per pair the pair stage would try
    std::vector<int> daysOver;       // one literal per teacher-day over the limits (soft limits)
    std::vector<int> pairOwner;      // the assignment of each of pairsGivenUp
    std::vector<int> overTeacher;    // the teacher and the day of each of daysOver
    std::vector<int> overDay;
    std::vector<ConditionGroup> groups;
    int assignmentsSearched = 0;
    int lessonsToPlace = 0;

private:
    int groupLiteral(ConditionGroup::Kind kind, int teacher, int day, int courseRow, int assignment, int slot = 0);
    void addLessons(int assignment);
    // Where slots are shared: per slot the assignment's lessons may take, one
    // literal true exactly when one of them takes it (they take it one at a time).
    void addSlotLiterals(int assignment);
    void addAssignmentCounts(int assignment, int pairs);
    void addOccupancy();
    // Implied: a teacher's pairs (a section's) never overlap, so no more of
    // them fit in the week than side by side, each where its assignment's
    // may start (mostSideBySide()); with more wanted, at least the rest are
    // given up. The solver does not find this by itself: it is a count of
    // pigeons and holes, which took it 0.5 to 2.3 s for each of three
    // teachers with one pair more than fit, on a school of 60 sections with
    // most courses in pairs.
    void addPairRoom();
    // The lessons of the assignment in its section that day that are not searched.
    int lessonsStaying(const Assignment& a, int day) const;
    void addTeacherLimits(const std::vector<bool>& teachers = {});

    CnfWriter& m_w;
    const RunModel& m_model;
    const CompletionRules& m_rules;
    bool m_diagnose;
    bool m_limitsAdded = false;
    // The lessons of an assignment that may take a slot meet the others
    // through one literal (see addOccupancy).
    bool m_shareSlots = false;
    std::function<bool()> m_abort;
    bool m_aborted = false;
    std::vector<bool> m_only;
    std::vector<ManualPlacement> m_manual;
    std::vector<int> m_pairCap;
    std::vector<int> m_assignments;
    std::vector<int> m_pairs;   // by assignment: the pairs it holds in the clauses
    bool m_planned = false;
    std::vector<std::vector<int>> m_lessonsOf;   // per assignment index: indices into lessons
    std::vector<Lesson> m_occupying;   // the shared slot literals, assignment by assignment
    std::map<std::tuple<int, int, int, int, int, int>, int> m_groupIndex;
};
