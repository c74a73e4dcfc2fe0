/*
 * Fills the repair stage table with the move and exchange routines; the random stage captures one
 * shared RandomWorkTables, so each call of the stored function during the run reuses the same
 * tables.
 */
#include "construct/repairstages.h"

#include <memory>

#include "construct/l3move.h"
#include "construct/l4move.h"
#include "construct/l5classmove.h"
#include "construct/l6teachermove.h"
#include "construct/l7random.h"
#include "construct/l7worktables.h"

RepairStages programRepairStages()
{
    RepairStages stages;
    stages.moveInClass = l3MakeTableMove;
    stages.moveInClassTwoSteps = l4MakeTableMove;
    stages.classMove = l5MakeTableClassMove;
    stages.classMoveTwo = l5MakeTableClassMove2;
    stages.teacherMove = l6MakeTable;
    // L7_RND keeps TABLE_P.MDB open for the run once it has stored its lists.
    stages.randomReplace = [tables = std::make_shared<RandomWorkTables>()](RunContext& ctx) {
        l7Rnd(ctx, tables.get());
    };
    return stages;
}
