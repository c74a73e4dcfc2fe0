#include "construct/repairhooks.h"

RepairStages programRepairStages()
{
    RepairStages stages;
    // Wire each repair stage here, one line each, e.g.
    //   stages.moveInClass = l3MakeTableMove;
    return stages;
}
