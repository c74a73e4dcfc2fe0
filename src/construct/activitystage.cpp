/*
 * Places each activity course row of an in-school grade at the slots its rules mark, in every
 * section and for every supervising teacher. Progress advances by one per row, and the stage stops
 * when the context says to.
 */
#include "construct/activitystage.h"
#include "core/slot.h"

#include "construct/rules.h"
#include "construct/runcontext.h"
#include "construct/runmodel.h"

void makeTableNasatBegin1(RunContext& ctx)
{
    RunModel& m = ctx.model();
    std::vector<int> activities;
    // Rows with a negative grade or a grade outside the school are skipped.
    for (int r = 0; r < int(m.courseRows.size()); ++r) {
        const CourseRowInfo& row = m.courseRows[r];
        if (row.activity && row.grade >= 0 && m.grades[row.grade].inSchool)
            activities.push_back(r);
    }
    if (activities.empty())
        return;
    ctx.beginProgress(int(activities.size()));
    std::vector<int> slotList;
    std::vector<int> supervisors;
    const Rules rules = ctx.rules();
    for (int r : activities) {
        const CourseRowInfo& row = m.courseRows[r];
        const GradeInfo& grade = m.grades[row.grade];
        slotList.clear();
        // Scans day by day, periods 1 up to the grade's count for that day, and stops once
        // row.count marked slots are found. For example, a count of 2 takes the first two marked
        // slots.
        for (int d = 0; d < m.maxDay && int(slotList.size()) < row.count; ++d)
            for (int p = 1; p <= grade.periods[d] && int(slotList.size()) < row.count; ++p)
                if (rules.activityMarked(r, slotOf(d, p)))
                    slotList.push_back(slotOf(d, p));

        supervisors.clear();
        // Supervisors are the teachers of every non-deleted assignment with the same grade and
        // course. An assignment with a negative teacher adds none.
        for (const Assignment& a : m.assignments)
            if (!a.deleted && a.yearNo == row.yearNo && a.course == row.course && a.teacher >= 0)
                supervisors.push_back(a.teacher);
        for (int s : slotList)
            m.placeActivity(row.grade, row.course, s, supervisors);
        // A false step ends the stage, and rows not yet reached stay unplaced.
        if (!ctx.step())
            return;
    }
}
