#pragma once

#include "construct/rules.h"

class RunModel;

// A lesson the completion search wrote: a single lesson, or a pair at slot
// and slot + 1.
struct PlacedLesson {
    int assignment = -1;
    int slot = 0;
    bool pair = false;
};

// The questions the completion search asks of the rules and the run model,
// each in one place: what may stand where on the prepared model (activities
// and manual lessons placed, nothing else), how a found lesson is written,
// and whether a written lesson passes the test of the stage that places its
// kind of lesson.
class CompletionRules {
public:
    // Why a lesson may not stand at a slot; 0 when it may.
    enum Block {
        Occupied = 1,        // the section's or the teacher's cell is taken, or no such period / pair
        TeacherWish = 2,     // the slot does not suit the teacher
        CourseCondition = 4, // the course may not stand there
    };

    CompletionRules(RunModel& model, const RuleOptions& options);
    // The same options and allowances on another model (a copy of this one's).
    CompletionRules(const CompletionRules& other, RunModel& model);

    const RunModel& model() const { return m_model; }

    // A single lesson of the assignment at the slot (the moving stages' test
    // without the day counts).
    int singleBlock(int assignment, int slot) const;
    // A consecutive pair of the assignment at slot and the next period.
    int pairBlock(int assignment, int slot) const;

    // The teacher's limits in force: daily and consecutive, with the run's
    // allowances; hard() when the run keeps them strictly, else they are the
    // quality the search aims at (the limits with the quality allowances).
    bool limitsHard() const;
    void setQualityAllowances(int dayValue, int runValue);
    int dayLimit(int teacher) const;
    int runLimit(int teacher) const;
    // The teacher already holds a lesson at the slot (activity, manual mark).
    bool teacherBusy(int teacher, int slot) const;

    // The teacher's day is over the limits in force (daily count or longest run).
    bool teacherDayOver(int teacher, int day) const;
    // Over the limits by its longest run alone: as many lessons as allowed or fewer.
    bool teacherRunOverOnly(int teacher, int day) const;
    // The teacher's periods that day, fixed lessons included.
    int teacherDayLessons(int teacher, int day) const;
    // The pairs the pair stage would try for the assignment's lessons still to place.
    int pairsWanted(int assignment) const;

    // Writes a single lesson / a pair with the counters.
    void placeSingle(int assignment, int slot);
    void placePair(int assignment, int slot);
    // Takes a lesson written by placeSingle (placePair) out again, counters
    // included.
    void liftSingle(int assignment, int slot);
    void liftPair(int assignment, int slot);

    // The single lesson (pair) of the assignment at the slot, as written,
    // passes the test of the stage that places it. Leaves the model as it was.
    bool singleStands(int assignment, int slot);
    bool pairStands(int assignment, int slot);

    // The same for a lesson of either kind.
    void place(const PlacedLesson& l);
    void lift(const PlacedLesson& l);
    bool stands(const PlacedLesson& l);
    // The lesson is written where it says, as place() writes it.
    bool holds(const PlacedLesson& l) const;
    // Writes the change's lessons in place of those it lifts, as long as each
    // lifted one is still written and each new one finds its cells free;
    // else the model stays as it was and the answer is false.
    bool tryChange(const std::vector<PlacedLesson>& lifted, const std::vector<PlacedLesson>& found);

private:
    RunModel& m_model;
    Rules m_rules;
    Rules m_wishFree;   // the same options with the teachers' wishes overridden
    int m_qualityDay = 0;
    int m_qualityRun = 0;
};
