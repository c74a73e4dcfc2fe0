/*
 * Merges the loaded manual tables through putManualTables: a cell code writes that mark, and
 * nullopt writes the manual lessons.
 */
#include "construct/manualmerge.h"

#include "construct/runmodel.h"

void addHandTable(RunModel& model)
{
    for (Assignment& a : model.assignments)
        if (!a.deleted)
            a.courseTake = a.courseTakeHand;
    model.putManualTables(CellValue::code(-1, model.manualMarkCourse()));
}

void addHandTablePut(RunModel& model)
{
    model.putManualTables(std::nullopt);
}
