#include "construct/repairhooks.h"

RepairStages programRepairStages()
{
    RepairStages stages;
    // Wire each repair stage here, one line each, e.g.
    //   stages.moveInClass = l3MakeTableMove;
    return stages;
}

ScreenActions programScreenActions()
{
    ScreenActions actions;
    // Wire the buttons here, e.g. actions.improve = runImprovementPass;
    return actions;
}
