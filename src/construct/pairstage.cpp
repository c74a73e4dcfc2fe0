/*
 * Places the consecutive pairs of courses given together: it collects the eligible assignments,
 * orders them by year and section, and for each pair asks Rules::pairFits at random (day, period)
 * draws until RunModel::placePair can write it or the attempts run out.
 */
#include "construct/pairstage.h"
#include "core/slot.h"

#include <algorithm>

#include "construct/runcontext.h"
#include "construct/runmodel.h"

namespace {

bool attemptPair(RunContext& ctx, int assignment)
{
    RunModel& m = ctx.model();
    const Assignment& a = m.assignments[assignment];
    const GradeInfo& grade = m.grades[a.grade];

    // The period lies in 1 .. periods; a draw that lands on the last period is pulled back by one
    // so the pair's second period stays on the day, e.g. with 6 periods a factor of 0.9 gives
    // int(6.4) = 6, then 5.
    const int d = int(m.maxDay * ctx.uniform());
    const int periods = grade.periods[d];
    int p = int(ctx.uniform() * periods + 1);
    if (p == periods)
        p = periods - 1;
    if (!ctx.rules().pairFits(a, d, p))
        return false;
    m.placePair(assignment, slotOf(d, p));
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
        // The pairs come from the periods still open, capped at half the together number: count 5,
        // take 1 and together number 3 give min(2, 1) = 1.
        int pairs = (course.count - a.courseTake) / 2;
        pairs = std::min(pairs, course.togetherNumber / 2);
        for (int pair = 0; pair < pairs; ++pair)
            for (int attempt = 0; attempt < PairAttempts; ++attempt)
                if (attemptPair(ctx, i))
                    break;
    }
}
