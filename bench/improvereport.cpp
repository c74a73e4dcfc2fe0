/*
 * Measures the improvement pass for the benchmark. It loads the stored timetable into a run model
 * and counts the teacher-days over the limits, then times runImprovementPass. It counts again from
 * the stored tables and formats both counts, the number of improved teachers and the seconds as
 * JSON fields that each begin with a comma.
 */
#include "bench/improvereport.h"

#include <QElapsedTimer>

#include "construct/improvementrun.h"
#include "construct/runmodel.h"
#include "construct/storedtimetable.h"
#include "construct/teachercheck.h"
#include "store/programvalues.h"

namespace {
DbError overLimits(Database& db, LimitCounts& counts)
{
    RunModel model;
    // Each count reloads the stored tables into a fresh model, so the count after the pass sees
    // the tables as the pass left them.
    if (DbError e = loadStoredTimetable(db, model, schoolWeek(), nullptr); e)
        return e;
    counts = countOverLimits(model);
    return {};
}

QString field(const QString& name, const LimitCounts& c)
{
    return QStringLiteral(", \"%1\":{\"consecutive\":%2,\"daily\":%3,\"teachers\":%4}")
        .arg(name)
        .arg(c.consecutiveDays)
        .arg(c.dailyDays)
        .arg(c.teachers);
}
}  // namespace

DbError improveAndReport(Database& db, RunObserver& observer, int maxDayValue, int maxClassValue, QString& json)
{
    LimitCounts before;
    LimitCounts after;
    if (DbError e = overLimits(db, before); e)
        return e;
    QElapsedTimer clock;
    clock.start();
    const ImprovementRun run = runImprovementPass(db, schoolWeek(), observer, maxDayValue, maxClassValue);
    // nsecsElapsed divided by 1e9 gives seconds. For example, 4200000 ns becomes 0.004 after the
    // three-decimal format below.
    const double seconds = clock.nsecsElapsed() / 1e9;
    // When the pass fails, no JSON is written and json keeps its earlier value.
    if (run.error.failed())
        return run.error;
    if (DbError e = overLimits(db, after); e)
        return e;
    json = field(QStringLiteral("over_limits_before"), before) + field(QStringLiteral("over_limits_after"), after)
        + QStringLiteral(", \"improved_teachers\":%1, \"improve_seconds\":%2")
              .arg(run.outcome.teachers.size())
              .arg(seconds, 0, 'f', 3);
    return {};
}
