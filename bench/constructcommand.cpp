/*
 * Runs the construct command: it reads the options, settles the data folder, opens its main file,
 * drives one timetable construction through a stage trace and prints one JSON line of the run's
 * figures. BenchObserver stands in for the screen, giving the option boxes and declining a new
 * try. StageTrace wraps that observer and the repair stages before the driver gets them. After a
 * successful run the stored tables are validated, and on request an improvement pass adds its
 * figures. The exit code is 0 on success, 3 when no timetable exists, 1 for another unfinished run
 * and 2 for bad input or a database error.
 */
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>

#include "bench/commands.h"
#include "bench/improvereport.h"
#include "bench/stagetrace.h"
#include "construct/constructiondriver.h"
#include "construct/timetablevalidator.h"
#include "construct/runcontext.h"
#include "core/random.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

namespace {

// The screen's boxes as the command line sets them; the failure question is
// answered with Cancel (the report goes to standard error).
class BenchObserver : public RunObserver {
public:
    ScreenOptions screen;
    ScreenOptions options() override { return screen; }
    bool askNewTry(const QString& report) override
    {
        benchError(report);
        return false;
    }
};

// The parsed options. The allowances stay 0 unless given, and the limits keep their own defaults
// for options left out.
struct ConstructArguments {
    QString folder;
    RunLimits limits;
    bool manual = false;
    bool alarm = false;
    bool noRepair = false;   // only the stages before the repair stages (for measuring them)
    bool improve = false;    // the improvement pass after a complete run
    int maxDayAllowance = 0;   // MAX_DAY_VALUE of the pass
    int maxRunAllowance = 0;   // MAX_CLASS_VALUE of the pass
};

bool parseConstruct(const QStringList& args, ConstructArguments& out, QString& error)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Reads the next argument into target with convert and moves i past it. A missing value,
        // one convert rejects, or a negative one is an error that names the option; for example
        // --max-tries -3 gives "bad value for --max-tries: -3".
        auto value = [&](auto& target, auto convert) {
            if (i + 1 >= args.size()) {
                error = a + QStringLiteral(" needs a value");
                return false;
            }
            bool ok = false;
            target = convert(args[++i], ok);
            if (!ok || target < 0) {
                error = QStringLiteral("bad value for ") + a + QStringLiteral(": ") + args[i];
                return false;
            }
            return true;
        };
        if (a == QLatin1String("--seed")) {
            qulonglong seed = 0;
            if (!value(seed, [](const QString& s, bool& ok) { return s.toULongLong(&ok); }))
                return false;
            out.limits.seed = seed;
        } else if (a == QLatin1String("--max-seconds")) {
            // "nan" and "inf" read as numbers, but are no limit a run can keep.
            if (!value(out.limits.maxSeconds, [](const QString& s, bool& ok) {
                    const double v = s.toDouble(&ok);
                    ok = ok && std::isfinite(v);
                    return v;
                }))
                return false;
        } else if (a == QLatin1String("--max-tries")) {
            if (!value(out.limits.maxTries, [](const QString& s, bool& ok) { return s.toInt(&ok); }))
                return false;
        } else if (a == QLatin1String("--tries-only")) {
            if (!value(out.limits.exactTries, [](const QString& s, bool& ok) { return s.toInt(&ok); }))
                return false;
        } else if (a == QLatin1String("--manual")) {
            out.manual = true;
        } else if (a == QLatin1String("--alarm")) {
            out.alarm = true;
        } else if (a == QLatin1String("--stages-only")) {
            out.limits.stagesOnly = true;
        } else if (a == QLatin1String("--no-repair")) {
            out.noRepair = true;
        } else if (a == QLatin1String("--improve")) {
            out.improve = true;
        } else if (a == QLatin1String("--max-day-allowance")) {
            if (!value(out.maxDayAllowance, [](const QString& s, bool& ok) { return s.toInt(&ok); }))
                return false;
        } else if (a == QLatin1String("--max-run-allowance")) {
            if (!value(out.maxRunAllowance, [](const QString& s, bool& ok) { return s.toInt(&ok); }))
                return false;
        } else if (a.startsWith(QLatin1String("--")) || !out.folder.isEmpty()) {
            error = QStringLiteral("unknown argument: ") + a;
            return false;
        } else {
            out.folder = a;
        }
    }
    if (out.folder.isEmpty()) {
        error = QStringLiteral("construct takes a data folder");
        return false;
    }
    return true;
}

// What the completion search did: who completed the timetable, whether none
// exists and why, and the search's quality figures.
QString searchJson(const RunResult& r)
{
    QJsonArray lines;
    for (const QString& line : r.diagnosis)
        lines.append(line);
    // completed_by is null unless the run succeeded. On success it is "search" when the completion
    // search finished the timetable and "stages" otherwise. diagnosis holds the run's lines as a
    // compact JSON array.
    QString json = QStringLiteral(", \"completed_by\":%1, \"impossible\":%2, \"searches\":%3, \"diagnosis\":%4")
                       .arg(r.end != RunEnd::Success ? QStringLiteral("null")
                                : r.bySearch          ? QStringLiteral("\"search\"")
                                                      : QStringLiteral("\"stages\""))
                       .arg(r.end == RunEnd::Impossible ? QStringLiteral("true") : QStringLiteral("false"))
                       .arg(r.searches)
                       .arg(QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact)));
    // The search's figures go out whenever bySearch is set. The stages' figures go out only for a
    // success without it, and a run with neither adds nothing.
    if (r.bySearch)
        json += QStringLiteral(", \"pairs_given_up\":%1, \"pairs_given_up_at_least\":%2, \"teacher_days_over\":%3,"
                               " \"teacher_days_over_at_least\":%4")
                    .arg(r.pairsGivenUp)
                    .arg(r.pairsGivenUpAtLeast)
                    .arg(r.teacherDaysOver)
                    .arg(r.teacherDaysOverAtLeast);
    else if (r.end == RunEnd::Success)
        // The stages' timetable: the teacher-days over the limits as they
        // left them, and after its refinement.
        json += QStringLiteral(", \"teacher_days_over_before\":%1, \"teacher_days_over\":%2,"
                               " \"teacher_days_over_at_least\":%3, \"refined\":%4")
                    .arg(r.teacherDaysOverBefore)
                    .arg(r.teacherDaysOver)
                    .arg(r.teacherDaysOverAtLeast)
                    .arg(r.refined ? QStringLiteral("true") : QStringLiteral("false"));
    return json;
}

// The values are taken by copy, so sorting leaves the caller's list as it was; an empty list gives
// 0. Example: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5, while {5, 1, 3} gives
// 3.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int benchConstruct(const QStringList& args)
{
    ConstructArguments a;
    QString error;
    if (!parseConstruct(args, a, error)) {
        benchError(QStringLiteral("construct: ") + error);
        return 2;
    }
    if (!useDataFolder(QStringLiteral("construct"), a.folder))
        return 2;
    // A missing file is reported on its own before any open is tried.
    const QString file = dataFilePath(FileName::Main);
    if (!QFileInfo::exists(file)) {
        benchError(QStringLiteral("construct: no data file in the folder: ") + file);
        return 2;
    }
    Database db;
    DbError e = openMainFile(db);
    // The program values are read only when the file opened.
    if (!e.failed())
        e = loadProgramValues(db);
    if (e.failed()) {
        benchError(QStringLiteral("construct: not a data file of the program: ") + file + QStringLiteral(" (")
                   + QString::number(e.number) + QStringLiteral(" ") + e.text + QStringLiteral(")"));
        return 2;
    }

    // A seed the output can name exactly (JSON numbers hold 53 bits).
    if (!a.limits.seed)
        a.limits.seed = seedFromEntropy() & ((std::uint64_t(1) << 53) - 1);

    BenchObserver observer;
    observer.screen.useHandTable = a.manual;
    observer.screen.checkAlarm = a.alarm;
    StageTrace trace(observer);
    // The driver is given the trace's observer and the stages as the trace returns them. With
    // --no-repair an empty RepairStages takes the place of the program's repair stages.
    ConstructionDriver driver(db, schoolWeek(), trace.observer(), trace.stages(a.noRepair ? RepairStages{} : programRepairStages()));
    driver.setLimits(a.limits);
    const RunResult r = driver.run();
    if (r.end == RunEnd::Unplaceable) {
        // Data no try can use: the run refused it before its first try.
        for (const QString& line : r.unplaceable)
            benchError(QStringLiteral("construct: ") + line);
        return 2;
    }
    if (r.end == RunEnd::Failed) {
        benchError(QStringLiteral("construct: database error ") + QString::number(r.error.number) + QStringLiteral(" ")
                   + r.error.text);
        return 2;
    }

    const bool success = r.end == RunEnd::Success;
    // Built with chained arg calls, each filling the lowest remaining marker. seconds has three
    // decimals, so 1.5 prints as 1.500.
    QString json = QStringLiteral("{\"success\":%1, \"tries\":%2, \"seconds\":%3, \"lessons\":%4, \"placed\":%5,"
                                  " \"remaining\":%6, \"seed\":%7")
                       .arg(success ? QStringLiteral("true") : QStringLiteral("false"))
                       .arg(r.tries)
                       .arg(r.seconds, 0, 'f', 3)
                       .arg(r.lessons)
                       .arg(r.placed)
                       .arg(r.remaining)
                       .arg(*a.limits.seed);
    // The median time per try is given only for runs with a fixed number of tries (--tries-only).
    if (a.limits.exactTries > 0)
        json += QStringLiteral(", \"ms_per_try\":%1").arg(median(r.tryMilliseconds), 0, 'f', 4);
    // The trace is told whether nothing remains, not whether the run succeeded.
    json += trace.json(r.remaining == 0, r.bySearch, r.tries, r.remaining);
    if (success) {
        // The stored tables as the validator sees them.
        QStringList problems;
        // A database error while reading the stored tables counts as one more problem, so valid
        // turns false and its text is reported too.
        if (const DbError ve = storedTimetableProblems(db, problems); ve)
            problems << ve.text;
        json += QStringLiteral(", \"valid\":%1").arg(problems.isEmpty() ? QStringLiteral("true") : QStringLiteral("false"));
        for (const QString& p : problems)
            benchError(QStringLiteral("construct: ") + p);
    }
    json += searchJson(r);
    // The improvement pass runs only on a successful timetable. A database error in it drops the
    // JSON line and exits with 2.
    if (a.improve && success) {
        QString improved;
        if (const DbError ie = improveAndReport(db, observer, a.maxDayAllowance, a.maxRunAllowance, improved); ie) {
            benchError(QStringLiteral("construct: database error ") + QString::number(ie.number) + QStringLiteral(" ")
                       + ie.text);
            return 2;
        }
        json += improved;
    }
    json += QLatin1Char('}');
    benchOutput(json);
    // 3 tells an Impossible end apart from the other unfinished ends, which exit 1; Unplaceable
    // and Failed have already returned 2.
    return success ? 0 : r.end == RunEnd::Impossible ? 3 : 1;
}
