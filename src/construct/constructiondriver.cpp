/*
 * Runs timetable construction: it refuses data no try can use, loads and prepares the run model,
 * then repeats tries until one places every lesson, a limit or stop is reached, or an exact
 * completion search gives an answer. Each try resets the shared model to its baseline and runs the
 * fixed sequence of stages in runTry, reporting a caption at each checkpoint. When a try leaves
 * lessons, a completion search can run beside the following tries, and its answer may end the run.
 * A fully placed timetable first gets a short refinement of teacher-days. finish gathers the
 * tries, the search and refinement outcomes and the model's counts, and writes the model when
 * asked.
 */
#include "construct/constructiondriver.h"

#include <chrono>

#include "check/runrefusal.h"
#include "construct/activitystage.h"
#include "construct/failurereport.h"
#include "construct/finalcheck.h"
#include "construct/timetablevalidator.h"
#include "construct/firstplacement.h"
#include "construct/manualmerge.h"
#include "construct/modelloader.h"
#include "construct/modelwriter.h"
#include "construct/pairstage.h"
#include "construct/preparation.h"
#include "construct/runcontext.h"
#include "construct/searchclock.h"
#include "construct/searchtrace.h"
#include "core/random.h"

namespace StageCaption {
QString first() { return QStringLiteral("المرحلة الأولى"); }
QString second() { return QStringLiteral("المرحلة الثانية"); }
QString third() { return QStringLiteral("المرحلة الثالثة"); }
QString fourth() { return QStringLiteral("المرحلة الرابعة"); }
QString fifth() { return QStringLiteral("المرحلة الخامسة"); }
QString sixth() { return QStringLiteral("المرحلة السادسة"); }
QString seventh() { return QStringLiteral("المرحلة السابعة"); }
QString eighth() { return QStringLiteral("المرحلة الثامنة"); }
QString ninth() { return QStringLiteral("المرحلة التاسعة"); }
QString tenth() { return QStringLiteral("المرحلة العاشرة"); }
}  // namespace StageCaption

namespace {
// The most the refinement of a timetable the stages completed may take: it
// ends as soon as nothing is left to mend or what is left is proved.
constexpr double FinishedRefineSeconds = 8.0;

// Steady-clock seconds from an arbitrary epoch, so only differences between two calls mean
// anything.
double nowSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Limits of the caller on top of the screen's own stop request.
class LimitedObserver : public RunObserver {
public:
    LimitedObserver(RunObserver& inner, double start, double maxSeconds)
        : m_inner(inner), m_start(start), m_maxSeconds(maxSeconds)
    {
    }
    ScreenOptions options() override { return m_inner.options(); }
    void tryStarted(int tries) override { m_inner.tryStarted(tries); }
    void stageCaption(const QString& caption) override { m_inner.stageCaption(caption); }
    void elapsedSeconds(int seconds) override { m_inner.elapsedSeconds(seconds); }
    void progressRange(int maximum) override { m_inner.progressRange(maximum); }
    void progressValue(int value, int maximum) override { m_inner.progressValue(value, maximum); }
    bool askNewTry(const QString& report) override { return m_inner.askNewTry(report); }
    // The caller's time limit is checked before the screen's stop; a maxSeconds of zero or less
    // means no limit. For example, with a start of 100.0 and a limit of 30, any call at 130.0 or
    // later returns false. timeUp records that time, not the user, ended the run, so that run
    // reports LimitReached rather than Stopped.
    bool keepRunning() override
    {
        if (m_maxSeconds > 0 && nowSeconds() - m_start >= m_maxSeconds) {
            timeUp = true;
            return false;
        }
        return m_inner.keepRunning();
    }
    bool timeUp = false;

private:
    RunObserver& m_inner;
    double m_start;
    double m_maxSeconds;
};
}  // namespace

ConstructionDriver::ConstructionDriver(Database& db, const SchoolWeek& week, RunObserver& observer,
                                       RepairStages stages)
    : m_db(db), m_week(week), m_observer(observer), m_stages(std::move(stages))
{
}

// Elapsed time is reported in whole seconds, truncated. The stop answer goes through the
// LimitedObserver, so the time limit is checked at every stage boundary.
bool ConstructionDriver::afterStage(RunContext& ctx, const QString& caption)
{
    ctx.observer().elapsedSeconds(int(nowSeconds() - m_start));
    ctx.observer().stageCaption(caption);
    return ctx.keepRunning();
}

// Manual tables are loaded at most once per model. A failure is left in m_error, which run checks
// after the try and then ends as Failed.
bool ConstructionDriver::ensureManual()
{
    if (m_model.manualLoaded)
        return true;
    m_error = loadManualTables(m_db, m_model);
    return !m_error.failed();
}

ConstructionDriver::TryEnd ConstructionDriver::runTry(RunContext& ctx)
{
    RunModel& m = m_model;
    // An empty stage function is skipped. The lambda returns false whenever a stop is requested,
    // even if the stage itself ran to its end.
    auto run = [&ctx](const std::function<void(RunContext&)>& stage) {
        if (stage && !ctx.stopRequested())
            stage(ctx);
        return !ctx.stopRequested();
    };

    // The preparation stages: every try starts from the prepared inputs.
    m.resetToBaseline();
    for (const QString& caption : {StageCaption::first(), StageCaption::second(), StageCaption::third(),
                                   StageCaption::fourth()})
        if (!afterStage(ctx, caption))
            return TryEnd::Stop;

    // With the hand table, a model that has nothing left after the hand lessons are added skips
    // all placing stages.
    bool placing = true;
    if (ctx.screen().useHandTable) {
        if (!ensureManual())
            return TryEnd::Stop;
        addHandTable(m);
        if (!m.hasRemaining()) {
            ctx.observer().elapsedSeconds(int(nowSeconds() - m_start));
            placing = false;
        }
    }

    if (placing) {
        // The sequence is an immediately invoked lambda so that any early return ends only the
        // stages, while the hand-table put below still runs. Each hasRemaining check ends the
        // sequence as soon as everything is placed.
        [&] {
            makeTableNasatBegin1(ctx);
            if (ctx.stopRequested())
                return;
            makeTogatherNew(ctx);
            if (!afterStage(ctx, StageCaption::fifth()))
                return;
            l1MakeFirstTable1(ctx);
            if (ctx.stopRequested() || !afterStage(ctx, StageCaption::sixth()))
                return;

            if (!m.hasRemaining())
                return;
            if (!run(m_stages.moveInClass) || !afterStage(ctx, StageCaption::seventh()))
                return;
            if (!m.hasRemaining())
                return;
            if (!run(m_stages.moveInClass) || !run(m_stages.moveInClassTwoSteps)
                || !afterStage(ctx, StageCaption::eighth()))
                return;
            // Two rounds of the same three moves, each reporting the ninth caption.
            for (int i = 0; i < 2; ++i) {
                if (!m.hasRemaining())
                    return;
                if (!run(m_stages.moveInClass) || !run(m_stages.classMove) || !run(m_stages.moveInClassTwoSteps)
                    || !afterStage(ctx, StageCaption::ninth()))
                    return;
            }
            for (int i = 0; i < 2; ++i) {
                if (!m.hasRemaining())
                    return;
                if (!run(m_stages.classMoveTwo) || !ctx.keepRunning())
                    return;
            }
            if (!m.hasRemaining())
                return;
            // At most two rounds of random replacement followed by teacher moves, with one round
            // of class moves between them. A missing teacherMove, a false answer from it, or a
            // stop ends the loop.
            for (int count = 0;;) {
                if (!afterStage(ctx, StageCaption::tenth()))
                    return;
                if (m.hasRemaining() && !run(m_stages.randomReplace))
                    return;
                if (!m.hasRemaining())
                    return;
                if (!m_stages.teacherMove || !m_stages.teacherMove(ctx) || ctx.stopRequested())
                    return;
                if (++count == 2)
                    return;
                if (!run(m_stages.moveInClass) || !run(m_stages.classMove) || !run(m_stages.classMoveTwo))
                    return;
            }
        }();
        if (ctx.stopRequested())
            return TryEnd::Stop;
    }

    // Placed after the stages even when they ended early without a stop, so the hand-table cells
    // follow every finished try.
    if (ctx.screen().useHandTable) {
        if (!ensureManual())
            return TryEnd::Stop;
        addHandTablePut(m);
    }
    return TryEnd::Done;
}

// bySearch holds only for a success that the search completed. Otherwise the refinement's
// teacher-day figures replace the search's, and its pairsGivenUp is used only when the refinement
// completed. A write error turns any end into Failed. remaining counts only positive needs: needs
// of 2, -1 and 0 give 2.
RunResult ConstructionDriver::finish(RunEnd end, bool write)
{
    // A search still under way has lost to the tries, or the run ends.
    m_search.cancel();
    RunResult r;
    r.end = end;
    r.tries = m_tries;
    r.seconds = nowSeconds() - m_start;
    r.error = m_error;
    r.tryMilliseconds = m_tryMs;
    r.bySearch = end == RunEnd::Success && m_searched.answer == CompletionOutcome::Complete;
    r.diagnosis = m_searched.diagnosis;
    r.searches = m_search.searches();
    r.pairsGivenUp = m_searched.pairsGivenUp;
    r.pairsGivenUpAtLeast = m_searched.pairsGivenUpAtLeast;
    r.teacherDaysOver = m_searched.teacherDaysOver;
    r.teacherDaysOverAtLeast = m_searched.teacherDaysOverAtLeast;
    if (!r.bySearch) {
        r.refined = m_refined.answer == CompletionOutcome::Complete;
        r.teacherDaysOverBefore = m_refined.teacherDaysOverBefore;
        r.teacherDaysOver = m_refined.teacherDaysOver;
        r.teacherDaysOverAtLeast = m_refined.teacherDaysOverAtLeast;
        if (r.refined)
            r.pairsGivenUp = m_refined.pairsGivenUp;
    }
    searchTrace("run ends after %d tries", m_tries);
    if (write && !m_error.failed()) {
        m_error = writeRunModel(m_db, m_model);
        r.error = m_error;
        searchTrace("written");
    }
    if (r.error.failed())
        r.end = RunEnd::Failed;
    r.lessons = m_model.lessonsToPlace();
    r.placed = m_model.placedLessons();
    for (const RemainingEntry& e : m_model.remainingLessons())
        r.remaining += std::max(0, e.need);
    return r;
}

// With stagesOnly no refinement runs, and the before and after counts are both the model's current
// teacher-days over the limits. Otherwise the refinement is bounded by FinishedRefineSeconds and
// by the run's stop.
void ConstructionDriver::refineFinished(RunContext& ctx)
{
    // A search beside the tries has lost to them.
    m_search.cancel();
    if (m_limits.stagesOnly) {
        m_refined.teacherDaysOverBefore = m_refined.teacherDaysOver = teacherDaysOverLimits(ctx);
        return;
    }
    SearchClock clock([&ctx] { return ctx.keepRunning(); }, FinishedRefineSeconds);
    m_refined = refineFinishedTimetable(ctx, clock);
}

RunResult ConstructionDriver::run()
{
    // Every per-run record is cleared, so the same driver can run again.
    m_start = nowSeconds();
    m_tries = 0;
    m_error = {};
    m_tryMs.clear();
    m_search.reset();
    m_searched = {};
    m_refined = {};
    if (m_limits.seed)
        seedProgramRandom(*m_limits.seed);

    // -- Data no try can use (values of the wrong kind, assignments of teachers
    // that are gone or without a class row): no try would end. --
    {
        // Refused data ends the run before any loading. It ends as Unplaceable with the refused
        // items, or as Failed on a database error, and nothing is written.
        QStringList refused;
        m_error = findRunRefusal(m_db, refused);
        if (m_error.failed() || !refused.isEmpty()) {
            RunResult r = finish(m_error.failed() ? RunEnd::Failed : RunEnd::Unplaceable, false);
            r.unplaceable = refused;
            return r;
        }
    }
    // -- end --
    m_error = loadRunModel(m_db, m_model, m_week);
    if (m_error.failed())
        return finish(RunEnd::Failed, false);
    prepareRun(m_model);
    searchTrace("run loaded");

    LimitedObserver observer(m_observer, m_start, m_limits.maxSeconds);
    RunContext ctx(m_model, observer);
    // The construction relaxes the teachers' daily and consecutive limits
    // unless they are to be kept strictly.
    const int allowance = ctx.screen().withMaxInDay ? 0 : 10;
    ctx.setAllowances(allowance, allowance);

    for (;;) {
        if (m_limits.exactTries > 0 && m_tries == m_limits.exactTries)
            return finish(m_model.hasRemaining() || findDoubleBooking(m_model) ? RunEnd::LimitReached
                                                                               : RunEnd::Success,
                          true);
        // maxTries applies only when exactTries is zero.
        if (m_limits.exactTries == 0 && m_limits.maxTries > 0 && m_tries == m_limits.maxTries)
            return finish(RunEnd::LimitReached, true);

        ++m_tries;
        observer.tryStarted(m_tries);
        const double tryStart = nowSeconds();
        const TryEnd end = runTry(ctx);
        // Each try's duration is recorded in milliseconds.
        m_tryMs.push_back((nowSeconds() - tryStart) * 1000.0);
        if (m_error.failed())
            return finish(RunEnd::Failed, false);
        if (end == TryEnd::Stop)
            return finish(observer.timeUp ? RunEnd::LimitReached : RunEnd::Stopped, true);
        if (m_limits.exactTries > 0)
            continue;

        // A complete try that fails either check is discarded, and the next try starts from the
        // baseline.
        if (!m_model.hasRemaining()) {
            // The final check; a timetable it passes that the validator still
            // faults would be a fault of the stages: never written as a success.
            if (findDoubleBooking(m_model) || !timetableProblems(m_model).isEmpty())
                continue;
            refineFinished(ctx);
            return finish(RunEnd::Success, true);
        }
        // Lessons left: the exact completion search, beside the tries, then
        // in their place once they have had their turn. With the failure
        // question the run never asks it while a search is under way: the
        // search starts once the tries have had their turn, and the run
        // waits for it at once.
        const bool alarm = ctx.screen().checkAlarm;
        const double elapsed = nowSeconds() - m_start;
        if (!m_limits.stagesOnly && m_search.startDue(m_tries) && (!alarm || m_search.triesHadTheirTime(elapsed)))
            m_search.start(ctx, m_tries, elapsed);
        if (m_search.running() && (alarm || m_search.waitDue(nowSeconds() - m_start))) {
            m_searched = m_search.wait(ctx);
            // Undecided and Invalid answers let the tries go on, with the model as the last try
            // left it.
            switch (m_searched.answer) {
            case CompletionOutcome::Complete:
                return finish(RunEnd::Success, true);
            case CompletionOutcome::Impossible:
                return finish(RunEnd::Impossible, true);
            case CompletionOutcome::Stopped:
                return finish(observer.timeUp ? RunEnd::LimitReached : RunEnd::Stopped, true);
            case CompletionOutcome::Undecided:
            case CompletionOutcome::Invalid:
                break;
            }
        }
        // The return value is ignored here; the call only consults the time limit and the screen
        // again between tries before the stop request is read.
        ctx.keepRunning();
        if (ctx.stopRequested())
            return finish(observer.timeUp ? RunEnd::LimitReached : RunEnd::Stopped, true);
        if (!ctx.screen().checkAlarm)
            continue;
        // Under the failure question the unfinished model is written before the user is asked.
        // Declining ends as GaveUp without writing again.
        m_error = writeRunModel(m_db, m_model);
        if (m_error.failed())
            return finish(RunEnd::Failed, false);
        if (!observer.askNewTry(failureReportText(m_model)))
            return finish(RunEnd::GaveUp, false);
    }
}
