#include "construct/pairstage.h"
#include "core/slot.h"

#include <algorithm>

#include "construct/runcontext.h"
#include "construct/runmodel.h"

namespace {

bool teacherCellTakesPair(CellValue c, bool overrideWishes)
{
    return overrideWishes ? !c.isLesson() : c.isFree();
}

bool attemptPair(RunContext& ctx, int assignment)
{
    RunModel& m = ctx.model();
    const Assignment& a = m.assignments[assignment];
    const GradeInfo& grade = m.grades[a.grade];

    const int d = int(m.maxDay * ctx.uniform());
    const int periods = grade.periods[d];
    int p = int(ctx.uniform() * periods + 1);
    if (p == periods)
        p = periods - 1;
    if (periods < 2)
        return false;
    if ((grade.rest1 && p == grade.class1) || (grade.rest2 && p == grade.class2))
        return false;
    const int s = slotOf(d, p);
    if (!m.classCell(a.section, s).isEmpty() || !m.classCell(a.section, s + 1).isEmpty())
        return false;
    const bool overrideWishes = ctx.options().deleteTeacherRules;
    if (!teacherCellTakesPair(m.teacherCell(a.teacher, s), overrideWishes)
        || !teacherCellTakesPair(m.teacherCell(a.teacher, s + 1), overrideWishes))
        return false;
    const CellValue classCode = m.classCode(a, '2');
    if (ctx.rules().canFixInDay(a.section, d, classCode, a.classMaxInDay))
        return false;
    const CellValue teacherCode = m.teacherCode(a, '2');
    m.setClassCell(a.section, s, classCode);
    m.setClassCell(a.section, s + 1, classCode);
    m.setTeacherCell(a.teacher, s, teacherCode);
    m.setTeacherCell(a.teacher, s + 1, teacherCode);
    m.assignments[assignment].courseTake += 2;
    return true;
}

}  // namespace

void makeTogatherNew(RunContext& ctx)
{
    RunModel& m = ctx.model();
    std::vector<int> rows;
    for (int i = 0; i < int(m.assignments.size()); ++i) {
        const Assignment& a = m.assignments[i];
        if (a.deleted || a.courseRow < 0 || a.grade < 0 || !m.grades[a.grade].inSchool)
            continue;
        const CourseRowInfo& course = m.courseRows[a.courseRow];
        if (course.together && !course.activity)
            rows.push_back(i);
    }
    std::stable_sort(rows.begin(), rows.end(), [&m](int x, int y) {
        const Assignment& a = m.assignments[x];
        const Assignment& b = m.assignments[y];
        if (a.yearNo != b.yearNo)
            return a.yearNo < b.yearNo;
        return a.fasel < b.fasel;
    });

    for (int i : rows) {
        const Assignment& a = m.assignments[i];
        if (a.section < 0 || a.teacher < 0)
            continue;
        const CourseRowInfo& course = m.courseRows[a.courseRow];
        int pairs = (course.count - a.courseTake) / 2;
        pairs = std::min(pairs, course.togetherNumber / 2);
        for (int pair = 0; pair < pairs; ++pair)
            for (int attempt = 0; attempt < PairAttempts; ++attempt)
                if (attemptPair(ctx, i))
                    break;
    }
}
