#pragma once

#include <vector>

class RunContext;
class RandomWorkTables;

// L7_RND, the random re-placement: for every missing lesson of every remaining
// row it shakes the row's section, moving a lesson (first drawn at random,
// then in slot order) into a free slot, and places the missing lesson in the
// slot so vacated when it may stand there. A move that places nothing stays.
//
// The two work lists live here, in ascending slot order:
//   freeList    A_DAY_COURSE_NULL: the section's free slots (a move replaces
//               the slot it filled by the slot it vacated)
//   targetList  A_DAY_COURSE: the slots where the missing lesson may stand as
//               far as its teacher, its course conditions and its per-day
//               limit go, as they were when the lists were built
// They hold the lists of the last missing lesson handled.
class RandomReplacement {
public:
    explicit RandomReplacement(RunContext& ctx) : m_ctx(ctx) {}

    // The stage. Returns true when it handled at least one missing lesson.
    bool run();

    // L7_RND_STEP_1: rebuilds both lists for the row.
    void buildLists(int assignment);
    // L7_RND_STEP_2: up to 20 tries of random draws; true when the lesson was placed.
    bool randomAttempts(int assignment);
    // L7_RND_STEP_2_1: every movable lesson of the section in slot order; true when placed.
    bool orderedAttempts(int assignment);

    const std::vector<int>& freeList() const { return m_free; }
    const std::vector<int>& targetList() const { return m_target; }

private:
    // The walk for the movable lesson at `slot`; true when the missing lesson was placed.
    bool walk(int assignment, int slot);

    RunContext& m_ctx;
    std::vector<int> m_free;
    std::vector<int> m_target;
};

// The stage as the driver runs it: RandomReplacement, then the lists of the
// last missing lesson handled are stored through `tables` (when given and
// when a lesson was handled).
void l7Rnd(RunContext& ctx, RandomWorkTables* tables);
