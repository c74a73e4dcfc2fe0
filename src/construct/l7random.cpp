/*
 * Re-places the missing lessons of the remaining rows by shaking each row's section. For every
 * missing lesson, buildLists recomputes the free and target lists. Then randomAttempts, and
 * failing that orderedAttempts, pick a movable lesson and hand it to walk. walk shifts that lesson
 * into the first free slot it may take, and places the missing lesson in the vacated slot when
 * that slot is a target and the lesson may stand there. walk keeps m_free current across moves,
 * while m_target stays as built until the next buildLists.
 */
#include "construct/l7random.h"
#include "core/slot.h"

#include <algorithm>

#include "construct/l7worktables.h"
#include "construct/rules.h"
#include "construct/runcontext.h"
#include "construct/runmodel.h"
#include "construct/stageframe.h"

namespace {
constexpr int Tries = 20;
constexpr int DrawsPerTry = 10;
}  // namespace

bool RandomReplacement::run()
{
    bool handled = false;
    walkRemainingByNeed(m_ctx, [&](const RemainingEntry& e) {
        for (int i = 0; i < e.need; ++i) {
            buildLists(e.assignment);
            // handled is set before any attempt, so a row counts as handled even when nothing gets
            // placed.
            handled = true;
            if (!randomAttempts(e.assignment))
                orderedAttempts(e.assignment);
        }
    });
    return handled;
}

void RandomReplacement::buildLists(int assignment)
{
    m_free.clear();
    m_target.clear();
    const RunModel& model = m_ctx.model();
    const Rules rules = m_ctx.rules();
    const Assignment& a = model.assignments[assignment];
    const CellValue incoming = model.classCode(a);
    // CLASS_MAX_IN_DAY as the YEAR_TEACHER seek finds it.
    const int found = model.assignmentFor(a.grade, a.teacher, a.course);
    const int limit = model.assignments[found >= 0 ? found : assignment].classMaxInDay;
    for (int s : model.sectionSlots(a.section)) {
        const CellValue c = model.classCell(a.section, s);
        // An empty slot is added to the free list and then still checked as a target, like a
        // movable lesson's slot; a slot whose lesson is not movable is neither.
        if (c.isEmpty())
            m_free.push_back(s);
        else if (!c.isMovable())
            continue;
        if (rules.courseDayFull(a.section, dayOfSlot(s), incoming, limit) || !rules.courseAllowed(a.courseRow, s))
            continue;
        // Slots are pushed in sectionSlots order and never re-sorted, and walk's binary_search
        // relies on that order being ascending.
        if (rules.teacherFree(a.teacher, s))
            m_target.push_back(s);
    }
}

bool RandomReplacement::walk(int assignment, int slot)
{
    RunModel& model = m_ctx.model();
    const Rules rules = m_ctx.rules();
    const Assignment& a = model.assignments[assignment];
    const int section = a.section;
    const CellValue m = model.classCell(section, slot);
    for (auto f = m_free.begin(); f != m_free.end(); ++f) {
        if (!model.classCell(section, slot).isMovable())
            return false;
        if (!rules.canMove(m, section, slot, *f, MoveMode::Move))
            continue;
        const int to = *f;
        // The shift stays even when one of the returns below places nothing, so the section is
        // changed for the next attempt.
        model.shiftLesson(section, slot, to);
        // The free-list row now names the vacated slot.
        *f = slot;
        std::sort(m_free.begin(), m_free.end());
        if (!std::binary_search(m_target.begin(), m_target.end(), slot))
            return false;
        if (!rules.canMove(model.classCode(a), section, to, slot, MoveMode::Place))
            return false;
        // L7_RND_STEP_2_SAVE
        model.placeLesson(assignment, slot);
        return true;
    }
    return false;
}

bool RandomReplacement::randomAttempts(int assignment)
{
    const RunModel& model = m_ctx.model();
    const Assignment& a = model.assignments[assignment];
    for (int t = 0; t < Tries; ++t) {
        for (int draw = 1;; ++draw) {
            const int day = int(model.maxDay * m_ctx.uniform());
            const int n = model.periods(a.grade, day);
            int period = int(m_ctx.uniform() * n + 1);
            if (period == n)
                period = n - 1;
            // The tenth draw ends the try unused, so a try uses at most nine draws; a try also
            // ends after the first walk, placed or not.
            if (draw == DrawsPerTry)
                break;
            // A day with a single period gives period 0, a day without periods
            // a period beyond it: neither names a slot.
            if (period < 1 || period > n)
                continue;
            const int r = slotOf(day, period);
            if (!model.classCell(a.section, r).isMovable())
                continue;
            if (walk(assignment, r))
                return true;
            break;
        }
    }
    return false;
}

bool RandomReplacement::orderedAttempts(int assignment)
{
    const RunModel& model = m_ctx.model();
    const int section = model.assignments[assignment].section;
    for (int r : model.sectionSlots(section))
        if (model.classCell(section, r).isMovable() && walk(assignment, r))
            return true;
    return false;
}

void l7Rnd(RunContext& ctx, RandomWorkTables* tables)
{
    RandomReplacement stage(ctx);
    if (stage.run() && tables)
        tables->store(stage.freeList(), stage.targetList());
}
