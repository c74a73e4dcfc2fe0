/*
 * Two stages that rearrange a section's own lessons to open room. l5MakeTableClassMove shifts one
 * movable lesson into the first empty slot that takes it. l5MakeTableClassMove2 makes the same
 * kind of shift but keeps it only if an L4 chain can then place the row's lesson in the vacated
 * slot. Both work per section through walkSections.
 */
#include "construct/l5classmove.h"

#include "construct/l4move.h"
#include "construct/rules.h"
#include "construct/runcontext.h"
#include "construct/runmodel.h"
#include "construct/stageframe.h"

namespace {

// Both stages process a section once per run of rows for it: a row whose
// section is the last processed one is skipped.
template <typename PerSection>
void walkSections(RunContext& ctx, PerSection perSection)
{
    int last = -1;
    walkRemainingByNeed(ctx, [&](const RemainingEntry& e) {
        const int section = ctx.model().assignments[e.assignment].section;
        // Only consecutive rows of one section are merged; a section met again after another
        // section is processed again.
        if (section == last)
            return;
        last = section;
        perSection(e.assignment, section, ctx.rules());
    });
}

}  // namespace

void l5MakeTableClassMove(RunContext& ctx)
{
    RunModel& model = ctx.model();
    walkSections(ctx, [&model](int, int section, const Rules& rules) {
        const std::vector<int>& order = model.sectionSlots(section);
        for (int t : order) {
            if (!model.classCell(section, t).isEmpty())
                continue;
            for (int s : order) {
                const CellValue c = model.classCell(section, s);
                if (c.isMovable() && rules.canMove(c, section, s, t, MoveMode::Move)) {
                    model.shiftLesson(section, s, t);
                    // At most one shift is made per section in each walk: the first one that
                    // passes ends the section.
                    return;
                }
            }
        }
    });
}

void l5MakeTableClassMove2(RunContext& ctx)
{
    RunModel& model = ctx.model();
    walkSections(ctx, [&model](int assignment, int section, const Rules& rules) {
        const std::vector<int>& order = model.sectionSlots(section);
        for (int t : order) {
            if (!model.classCell(section, t).isEmpty())
                continue;
            for (int s : order) {
                const CellValue c = model.classCell(section, s);
                if (!c.isMovable() || !rules.canMove(c, section, s, t, MoveMode::Move))
                    continue;
                model.shiftLesson(section, s, t);
                if (l4MakeCodeRecordset(model, rules, assignment, s))
                    return;
                // The reverse shift restores the section before the next s is tried; no other undo
                // is needed, since l4MakeCodeRecordset writes nothing when it fails.
                model.shiftLesson(section, t, s);
            }
        }
    });
}
