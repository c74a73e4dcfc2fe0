/*
 * Fills empty slots of remaining rows with a two-step chain inside one section. One lesson moves
 * into the empty slot, a second lesson takes its old place, and the new lesson takes the second
 * lesson's old place.
 */
#include "construct/l4move.h"

#include "construct/rules.h"
#include "construct/runcontext.h"
#include "construct/runmodel.h"
#include "construct/stageframe.h"

bool l4MakeCodeRecordset(RunModel& model, const Rules& rules, int assignment, int slot)
{
    const Assignment& a = model.assignments[assignment];
    const int section = a.section;
    const CellValue incoming = model.classCode(a);
    const std::vector<int>& order = model.sectionSlots(section);
    for (int s : order) {
        const CellValue c1 = model.classCell(section, s);
        if (!c1.isMovable() || !rules.canMove(c1, section, s, slot, MoveMode::Move))
            continue;
        for (int u : order) {
            const CellValue c2 = model.classCell(section, u);
            // c2 == c1 compares cell values, so a lesson with the same cell text as c1, including
            // the one at s itself, is never the second link.
            if (!c2.isMovable() || c2 == c1)
                continue;
            if (!rules.canMove(c2, section, u, s, MoveMode::Move) || !rules.canMove(incoming, section, slot, u, MoveMode::Place))
                continue;
            // c1: S -> slot, c2: U -> S, the new lesson at U.
            model.shiftLesson(section, s, slot);
            model.shiftLesson(section, u, s);
            model.placeLesson(assignment, u);
            return true;
        }
    }
    return false;
}

void l4MakeTableMove(RunContext& ctx)
{
    RunModel& model = ctx.model();
    walkRemainingByNeed(ctx, [&](const RemainingEntry& e) {
        const Rules rules = ctx.rules();
        const int section = model.assignments[e.assignment].section;
        int done = 0;
        for (int t : model.sectionSlots(section)) {
            if (!model.classCell(section, t).isEmpty())
                continue;
            // The result is ignored and every free slot visited counts, so exactly the first need
            // free slots get one try each; e.g. with need 2 the loop stops after two slots even if
            // the first try failed.
            l4MakeCodeRecordset(model, rules, e.assignment, t);
            if (++done == e.need)
                return;
        }
    });
}
