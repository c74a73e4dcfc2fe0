/*
 * Runs the improvement pass. For each teacher, each day whose longest run of lessons exceeds
 * maxTogether has its lessons moved one at a time until the run fits. The pass records which
 * teachers were helped and whether it stopped early.
 */
#include "construct/improvement.h"
#include "core/slot.h"

#include "construct/generalmove.h"
#include "construct/rules.h"
#include "construct/runcontext.h"
#include "construct/runmodel.h"

TeacherDayLoad tahseenGeneralCanTeacherInDay(const RunModel& model, int teacher, int day)
{
    // Uses default RuleOptions, so the day is measured without the user's allowances, unlike the
    // moves, which use ctx.rules().
    const TeacherDay today = Rules(model, RuleOptions{}).teacherDay(teacher, day);
    const int n = today.lessons;
    const int run = today.longestRun();
    const TeacherInfo& t = model.teachers[teacher];
    TeacherDayLoad r;
    // e.g. maxTogether 3 and a run of 4 give withinRun false and run 4; a run of 3 gives true and
    // 0.
    r.withinRun = t.maxTogether >= run;
    r.dayLoad = t.maxInDay >= n ? 0 : n;
    r.run = t.maxTogether >= run ? 0 : run;
    return r;
}

ImprovementOutcome generalMoveTeachers(RunContext& ctx)
{
    RunModel& model = ctx.model();
    ImprovementOutcome out;
    const int count = int(model.teachers.size());
    if (count > 0)
        ctx.beginProgress(count);
    std::vector<bool> improved(count, false);
    for (int t = 0; t < count; ++t) {
        // The rules are rebuilt for each teacher, so option changes made between steps apply from
        // the next teacher on.
        const Rules rules = ctx.rules();
        for (int d = 0; d < model.maxDay; ++d) {
            if (tahseenGeneralCanTeacherInDay(model, t, d).withinRun)
                continue;
            for (int p = 1; p <= model.maxClass; ++p) {
                // Read afresh: earlier moves of this day are seen.
                const CellValue v = model.teacherCell(t, slotOf(d, p));
                if (!v.isLesson() || v.number == -1)
                    continue;
                if (!generalMove2WayTahseen(model, rules, v.number, t, d, p)
                    && !generalMove3Way(model, rules, v.number, t, d, p))
                    continue;
                improved[t] = true;
                out.improved = true;
                // The day is measured again after each move; once it fits, the rest of its periods
                // are left alone.
                if (tahseenGeneralCanTeacherInDay(model, t, d).withinRun)
                    break;
            }
        }
        if (!ctx.step()) {
            // stopped is set only when teachers remained after this one.
            out.stopped = t + 1 < count;
            break;
        }
    }
    for (int t = 0; t < count; ++t)
        if (improved[t] && !model.teachers[t].name.isEmpty())
            out.teachers << model.teachers[t].name;
    return out;
}

QString improvementMessage(const ImprovementOutcome& outcome)
{
    if (!outcome.improved)
        return QStringLiteral("لم أتمكن من اجراء أي تحسين");
    QString text = QStringLiteral("تم اجراء بعض التحسينات على") + QLatin1Char('\n');
    for (const QString& name : outcome.teachers)
        text += name + QLatin1Char('\n');
    return text;
}
