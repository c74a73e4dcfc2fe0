#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "construct/completionschedule.h"
#include "construct/repairstages.h"
#include "construct/runmodel.h"
#include "store/dberror.h"
#include "store/programvalues.h"

class Database;
class RunObserver;

// How a run ended.
enum class RunEnd {
    Success,        // every lesson placed, no double booking
    GaveUp,         // the user answered Cancel at the failure question
    Stopped,        // the user stopped the run or closed the screen
    LimitReached,   // the caller's limit of tries or seconds
    Failed,         // a database error (RunResult::error)
    Unplaceable,    // before the first try: data no try can use (RunResult::unplaceable)
    Impossible,     // the completion search proved that no timetable exists (RunResult::diagnosis)
};

struct RunLimits {
    int maxTries = 0;                   // 0: no limit
    double maxSeconds = 0;              // 0: no limit
    // Runs exactly this many tries whatever they give (for measuring); 0: off.
    int exactTries = 0;
    std::optional<std::uint64_t> seed;  // reseeds the program's generator before the first try
    bool stagesOnly = false;            // tries only, never the completion search
};

struct RunResult {
    RunEnd end = RunEnd::Failed;
    DbError error;
    int tries = 0;
    double seconds = 0;
    int lessons = 0;                    // lessons to place (COURSE_COUNT of section rows)
    int placed = 0;                     // COURSE_TAKE of section rows
    int remaining = 0;                  // lessons still missing
    std::vector<double> tryMilliseconds;
    QStringList unplaceable;            // RunEnd::Unplaceable: headings and lines (findRunRefusal)
    bool bySearch = false;              // the completion search made the timetable
    QStringList diagnosis;              // why no timetable exists (RunEnd::Impossible)
    int searches = 0;                   // completion searches run
    int pairsGivenUp = 0;               // of the search's timetable
    int pairsGivenUpAtLeast = 0;        // proved: no timetable gives up fewer
    int teacherDaysOver = 0;            // of the search's timetable (or the stages', refined)
    int teacherDaysOverAtLeast = 0;     // proved: none has fewer (giving up no more pairs)
    bool refined = false;               // the stages' timetable was brought closer to the teachers' limits
    int teacherDaysOverBefore = 0;      // of the stages' timetable, before
};

// Captions the driver shows after its stages.
namespace StageCaption {
QString first();
QString second();
QString third();
QString fourth();
QString fifth();
QString sixth();
QString seventh();
QString eighth();
QString ninth();
QString tenth();
}  // namespace StageCaption

// The construction run behind "تفكير": tries until every lesson is placed with
// no double booking, the user gives up at the failure question, stops the run,
// or a limit is reached. It loads the model once, runs every try on it and
// writes FASEL_FINAL, TEACHER_FINAL and the TEACHER_COURSE counters back when
// the run ends and before the failure question is asked. The first
// confirmation and the success message belong to the caller.
class ConstructionDriver {
public:
    // `week`: the school's days, periods and first day, taken with the run's
    // input (a run may work on a thread of its own).
    ConstructionDriver(Database& db, const SchoolWeek& week, RunObserver& observer,
                       RepairStages stages = programRepairStages());

    void setLimits(const RunLimits& limits) { m_limits = limits; }
    RunResult run();

    // The model of the last run (for tests and the benchmark).
    const RunModel& model() const { return m_model; }

private:
    enum class TryEnd { Done, Stop };

    TryEnd runTry(class RunContext& ctx);
    // Shows the elapsed time and the next caption; false: the run is to stop.
    bool afterStage(class RunContext& ctx, const QString& caption);
    bool ensureManual();
    RunResult finish(RunEnd end, bool write);
    // The stages' complete timetable brought closer to the teachers' limits.
    void refineFinished(class RunContext& ctx);

    Database& m_db;
    SchoolWeek m_week;
    RunObserver& m_observer;
    RepairStages m_stages;
    RunLimits m_limits;
    RunModel m_model;
    double m_start = 0;
    int m_tries = 0;
    DbError m_error;
    std::vector<double> m_tryMs;
    CompletionSchedule m_search;
    CompletionOutcome m_searched;
    CompletionOutcome m_refined;
};
