#include "construct/manualmerge.h"

#include "construct/runmodel.h"

void addHandTable(RunModel& model)
{
    for (Assignment& a : model.assignments)
        if (!a.deleted)
            a.courseTake = a.courseTakeHand;
    const CellValue mark = CellValue::code(-1, model.manualMarkCourse());
    for (const ManualRow& row : model.manualSections)
        for (int s = 1; s <= 60; ++s)
            if (!row.cells[s].isEmpty())
                model.setClassCell(row.target, s, mark);
    for (const ManualRow& row : model.manualTeachers)
        for (int s = 1; s <= 60; ++s)
            if (row.cells[s].isLesson())
                model.setTeacherCell(row.target, s, mark);
}

void addHandTablePut(RunModel& model)
{
    for (const ManualRow& row : model.manualSections)
        for (int s = 1; s <= 60; ++s)
            if (!row.cells[s].isEmpty())
                model.setClassCell(row.target, s, row.cells[s]);
    for (const ManualRow& row : model.manualTeachers)
        for (int s = 1; s <= 60; ++s)
            if (row.cells[s].isLesson())
                model.setTeacherCell(row.target, s, row.cells[s]);
}
