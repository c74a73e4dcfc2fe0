/*
 * Fills empty slots of remaining rows by displacing one existing lesson of the same section into
 * the empty slot and putting the new lesson where that lesson stood.
 */
#include "construct/l3move.h"

#include "construct/rules.h"
#include "construct/runcontext.h"
#include "construct/runmodel.h"
#include "construct/stageframe.h"

bool l3MakeCodeRecordset(RunModel& model, const Rules& rules, int assignment, int slot)
{
    const Assignment& a = model.assignments[assignment];
    const int section = a.section;
    const CellValue incoming = model.classCode(a);
    for (int s : model.sectionSlots(section)) {
        const CellValue c = model.classCell(section, s);
        if (!c.isMovable())
            continue;
        // The existing lesson is tested in Move mode and the new one in Place mode; both tests see
        // the timetable before either write.
        if (!rules.canMove(c, section, s, slot, MoveMode::Move) || !rules.canMove(incoming, section, slot, s, MoveMode::Place))
            continue;
        // The shift empties s first, so placeLesson can then write the new lesson there.
        model.shiftLesson(section, s, slot);
        model.placeLesson(assignment, s);
        return true;
    }
    return false;
}

void l3MakeTableMove(RunContext& ctx)
{
    RunModel& model = ctx.model();
    walkRemainingByNeed(ctx, [&](const RemainingEntry& e) {
        const Rules rules = ctx.rules();
        const int section = model.assignments[e.assignment].section;
        int done = 0;
        for (int t : model.sectionSlots(section)) {
            if (!model.classCell(section, t).isEmpty())
                continue;
            // done counts only filled slots, so the scan goes on over later free slots until need
            // is met or the week ends.
            if (l3MakeCodeRecordset(model, rules, e.assignment, t))
                ++done;
            if (done == e.need)
                return;
        }
    });
}
