/*
 * Places lessons of the remaining rows by moving the row's teacher out of the way. For each row,
 * in the order walkRemainingByNeed gives, the section's empty slots are tried in slot order. The
 * lesson goes into the first slot where an obstacle can be shifted by the two-way or three-way
 * exchange: either the teacher's own lesson in that slot, or a movable lesson of the teacher later
 * that day that l6MakeHowManyChoice names.
 */
#include "construct/l6teachermove.h"
#include "core/slot.h"

#include "construct/generalmove.h"
#include "construct/rules.h"
#include "construct/runcontext.h"
#include "construct/runmodel.h"
#include "construct/stageframe.h"

std::vector<int> l6MakeHowManyChoice(const RunModel& model, int teacher, int day, int period)
{
    const TeacherDay today = Rules(model, RuleOptions{}).teacherDay(teacher, day);
    std::vector<int> choices;
    for (int c = 1; c <= today.last; ++c) {
        if (c == period)
            continue;
        // The limit is inclusive: a run exactly equal to maxTogether still makes c a choice.
        if (model.teachers[teacher].maxTogether >= today.longestRunAfter(c, period))
            choices.push_back(c);
    }
    return choices;
}

namespace {

// Moves the teacher's lesson `v` at (day, period) away with the two-way and
// then the three-way exchange.
bool moveAway(RunModel& model, const Rules& rules, CellValue v, int teacher, int day, int period)
{
    return generalMove2Way(model, rules, v.number, teacher, day, period)
        || generalMove3Way(model, rules, v.number, teacher, day, period);
}

}  // namespace

bool l6MakeTable(RunContext& ctx)
{
    RunModel& model = ctx.model();
    bool passedOverForDay = false;
    walkRemainingByNeed(ctx, [&](const RemainingEntry& e) {
        const Rules rules = ctx.rules();
        const Assignment& a = model.assignments[e.assignment];
        const int section = a.section;
        const int teacher = a.teacher;
        const CellValue incoming = model.classCode(a);
        for (int s : model.sectionSlots(section)) {
            if (!model.classCell(section, s).isEmpty())
                continue;
            const int d = dayOfSlot(s);
            const int p = periodOfSlot(s);
            // Setting the flag does not stop the row: a later slot may still take the lesson, and
            // the stage still returns true.
            if (rules.courseLessonsOnDay(section, d, incoming) > 0) {
                passedOverForDay = true;
                continue;
            }
            if (!rules.courseAllowed(a.courseRow, s))
                continue;
            const CellValue v = model.teacherCell(teacher, s);
            bool freed = false;
            // A fixed lesson is never moved, and a cell that is neither a lesson nor free leaves
            // freed false, so the slot is skipped.
            if (v.isLesson()) {
                freed = !v.isFixed() && moveAway(model, rules, v, teacher, d, p);
            } else if (v.isFree()) {
                for (int c : l6MakeHowManyChoice(model, teacher, d, p)) {
                    const CellValue w = model.teacherCell(teacher, slotOf(d, c));
                    if (w.isMovable() && moveAway(model, rules, w, teacher, d, c)) {
                        freed = true;
                        break;
                    }
                }
            }
            if (freed) {
                model.placeLesson(e.assignment, s);
                // Returning ends this row after one placement, even when it needs more lessons.
                return;
            }
        }
    });
    return passedOverForDay;
}
