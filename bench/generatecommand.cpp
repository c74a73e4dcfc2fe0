/*
 * Runs the generate command. It reads the options, settles a folder that is already there,
 * prepares it, generates a school, optionally plants an impossible fault, writes the school and
 * prints a JSON summary. Exit 2 covers bad options, a folder that cannot be settled or prepared,
 * and options the generator refuses. Exit 1 covers other generation failures, a fault that finds
 * no place and a failed write.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>

#include "bench/commands.h"
#include "bench/impossiblefault.h"
#include "sample/schoolfolder.h"
#include "sample/schoolgenerator.h"
#include "sample/schoolwriter.h"

namespace {

// Reads the options of `generate`; empty when they are sound, else what is wrong.
QString readOptions(const QStringList& args, GeneratorOptions& o, QString& folder, QString& impossible)
{
    // --sections has no default here; without it the options are refused.
    bool sectionsGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool takesValue = arg == QLatin1String("--sections") || arg == QLatin1String("--days")
            || arg == QLatin1String("--periods") || arg == QLatin1String("--seed")
            || arg == QLatin1String("--tightness");
        if (takesValue) {
            if (i + 1 >= args.size())
                return arg + QStringLiteral(" needs a value");
            const QString value = args[++i];
            bool ok = false;
            // Each valued option is stored before ok is checked. For example, --days x returns the
            // message --days: "x" is not a number.
            if (arg == QLatin1String("--seed")) {
                o.seed = value.toULongLong(&ok);
            } else if (arg == QLatin1String("--tightness")) {
                o.tightness = value.toDouble(&ok);
            } else {
                const int n = value.toInt(&ok);
                if (arg == QLatin1String("--sections")) {
                    o.sections = n;
                    sectionsGiven = true;
                } else if (arg == QLatin1String("--days")) {
                    o.days = n;
                } else {
                    o.periods = n;
                }
            }
            if (!ok)
                return QStringLiteral("%1: \"%2\" is not a number").arg(arg, value);
        } else if (arg == QLatin1String("--impossible")) {
            // The kind is looked at before i moves, so a bad or missing kind is reported with the
            // list of known kinds.
            if (i + 1 >= args.size() || !impossibleFaultKinds().contains(args[i + 1]))
                return QStringLiteral("--impossible needs one of: ") + impossibleFaultKinds().join(QStringLiteral(", "));
            impossible = args[++i];
        } else if (arg == QLatin1String("--pairs")) {
            o.pairs = true;
        } else if (arg == QLatin1String("--pair-heavy")) {
            // --pair-heavy also sets pairs.
            o.pairs = true;
            o.pairHeavy = true;
        } else if (arg == QLatin1String("--activities")) {
            o.activities = true;
        } else if (arg == QLatin1String("--breaks")) {
            o.breaks = true;
        } else if (arg.startsWith(QLatin1Char('-'))) {
            return QStringLiteral("unknown option %1").arg(arg);
        } else if (folder.isEmpty()) {
            folder = arg;
        } else {
            return QStringLiteral("generate takes one folder");
        }
    }
    if (folder.isEmpty())
        return QStringLiteral("generate needs a folder");
    if (!sectionsGiven)
        return QStringLiteral("generate needs --sections N");
    // Ranges are left to the generator's own check, which returns an empty text when the options
    // are sound.
    return SchoolGenerator::checkOptions(o);
}

// Seeds beyond what a JSON number holds exactly are given as text.
QJsonValue seedValue(std::uint64_t seed)
{
    // Up to 2^53 a double holds every integer exactly, so the seed stays a number; 2^53 + 1 would
    // come out as text.
    if (seed <= (std::uint64_t(1) << 53))
        return static_cast<qint64>(seed);
    return QString::number(seed);
}

}  // namespace

int benchGenerate(const QStringList& args)
{
    GeneratorOptions options;
    QString folder;
    QString impossible;
    if (const QString problem = readOptions(args, options, folder, impossible); !problem.isEmpty()) {
        benchError(QStringLiteral("generate: ") + problem);
        return 2;
    }
    if (!settleFolderToFill(QStringLiteral("generate"), folder))
        return 2;
    if (const QString problem = prepareSchoolFolder(folder); !problem.isEmpty()) {
        benchError(QStringLiteral("generate: ") + problem);
        return 2;
    }
    GeneratedSchool made = SchoolGenerator::generate(options);
    if (!made.ok()) {
        benchError(QStringLiteral("generate: ") + made.error);
        // refused marks options the generator declines, which count as bad input (2); any other
        // failure exits 1.
        return made.refused ? 2 : 1;
    }
    QJsonObject fault;
    if (!impossible.isEmpty()) {
        QString problem;
        fault = plantImpossibleFault(made, impossible, problem);
        // An empty object means the fault found no place, and problem then says why.
        if (fault.isEmpty()) {
            benchError(QStringLiteral("generate: ") + problem);
            return 1;
        }
    }
    if (DbError e = writeSchool(folder, made.school); e) {
        benchError(QStringLiteral("generate: cannot write the school (error %1): %2").arg(e.number).arg(e.text));
        return 1;
    }
    QJsonObject summary{
        {QStringLiteral("sections"), made.school.sectionCount()},
        {QStringLiteral("grades"), static_cast<int>(made.school.grades.size())},
        {QStringLiteral("teachers"), static_cast<int>(made.school.teachers.size())},
        {QStringLiteral("lessons"), made.school.basicLessons()},
        {QStringLiteral("seed"), seedValue(options.seed)},
    };
    if (!fault.isEmpty())
        summary.insert(QStringLiteral("impossible"), fault);
    benchOutput(QString::fromUtf8(QJsonDocument(summary).toJson(QJsonDocument::Compact)));
    return 0;
}
