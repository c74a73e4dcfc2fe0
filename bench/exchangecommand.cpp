/*
 * Runs the exchange command: the results view's manual exchanges without a screen. It parses and
 * cross-checks the arguments, settles the folder and lets ManualExchange load the stored timetable
 * under the chosen boxes. It then either lists the olive and yellow targets of one lesson, or with
 * --with makes a two-slot exchange, or with --via a three-slot rotation. It can undo that move
 * through the StoredChange it filled. Results are one JSON line; the exit is 1 when the move is no
 * target or the tables went stale, and 2 for bad input or a database error.
 */
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "bench/commands.h"
#include "results/manualexchange.h"
#include "shell/storedchange.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

namespace {

struct ExchangeArguments {
    QString folder;
    std::optional<int> teacher;
    std::optional<int> section;
    std::optional<int> slot;
    std::optional<int> with;
    std::optional<int> via;
    ExchangeBoxes boxes;
    bool undo = false;
};

bool parseExchange(const QStringList& args, ExchangeArguments& out, QString& error)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Reads the next argument as a whole number of at least 1 and moves i past it; for example
        // --slot 0 is refused.
        auto number = [&](std::optional<int>& target) {
            if (i + 1 >= args.size()) {
                error = a + QStringLiteral(" needs a value");
                return false;
            }
            bool ok = false;
            const int v = args[++i].toInt(&ok);
            if (!ok || v < 1) {
                error = QStringLiteral("bad value for ") + a + QStringLiteral(": ") + args[i];
                return false;
            }
            target = v;
            return true;
        };
        if (a == QLatin1String("--teacher")) {
            if (!number(out.teacher))
                return false;
        } else if (a == QLatin1String("--section")) {
            if (!number(out.section))
                return false;
        } else if (a == QLatin1String("--slot")) {
            if (!number(out.slot))
                return false;
        } else if (a == QLatin1String("--with")) {
            if (!number(out.with))
                return false;
        } else if (a == QLatin1String("--via")) {
            if (!number(out.via))
                return false;
        } else if (a == QLatin1String("--off")) {
            // Box names are separated by commas and empty pieces are dropped, so "A,,B" ticks two.
            // A missing value, or a name that tick refuses, gives the error.
            if (i + 1 >= args.size() || !out.boxes.tick(args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts))) {
                error = QStringLiteral("--off takes box names: C_MAX_TOGATHER, C_MAX_IN_DAY, C_CAN_IN_DAY,"
                                       " C_CAN_TEACHER, C_CAN_COUSRE");
                return false;
            }
        } else if (a == QLatin1String("--undo")) {
            out.undo = true;
        } else if (a.startsWith(QLatin1String("--")) || !out.folder.isEmpty()) {
            error = QStringLiteral("unknown argument: ") + a;
            return false;
        } else {
            out.folder = a;
        }
    }
    // Only the first broken rule is reported. Exactly one of teacher and section is needed, since
    // equal has_value results mean both or neither. A rotation needs both --with and a teacher.
    if (out.folder.isEmpty())
        error = QStringLiteral("exchange takes a data folder");
    else if (out.teacher.has_value() == out.section.has_value())
        error = QStringLiteral("exchange takes one of --teacher and --section");
    else if (!out.slot)
        error = QStringLiteral("exchange takes --slot");
    else if (out.via && !out.with)
        error = QStringLiteral("--via needs --with");
    else if (out.via && out.section)
        error = QStringLiteral("a rotation (--via) starts from a teacher's lesson");
    else if (out.undo && !out.with)
        error = QStringLiteral("--undo needs --with");
    // A slot above Slot::CodeMax is refused only when no earlier error was set, which keeps that
    // first message.
    for (const std::optional<int>& s : {out.slot, out.with, out.via})
        if (s && *s > Slot::CodeMax && error.isEmpty())
            error = QStringLiteral("a slot is 1 .. 60");
    return error.isEmpty();
}

QString slotList(const std::vector<int>& list)
{
    QStringList texts;
    for (int s : list)
        texts << QString::number(s);
    // Example: {3, 17} gives "[3,17]" and an empty list gives "[]".
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

bool contains(const std::vector<int>& list, int s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

// The manual exchanges of the results view, headless: the targets of a
// lesson, or one exchange or rotation (and its undo), with the screen's code
// and no questions.
int benchExchange(const QStringList& args)
{
    ExchangeArguments a;
    QString error;
    if (!parseExchange(args, a, error)) {
        benchError(QStringLiteral("exchange: ") + error);
        return 2;
    }
    if (!useDataFolder(QStringLiteral("exchange"), a.folder))
        return 2;
    const QString file = dataFilePath(FileName::Main);
    Database db;
    // A missing main file becomes a FileNotFound error, so it takes the same message path as a
    // failed open or load.
    DbError e = QFileInfo::exists(file) ? openMainFile(db) : DbError::make(EngineError::FileNotFound, file);
    if (!e.failed())
        e = loadProgramValues(db);
    ManualExchange exchange(a.boxes);
    if (!e.failed())
        e = exchange.load(db, programValues().schoolMaxDay, programValues().schoolMaxClass);
    if (e.failed()) {
        benchError(QStringLiteral("exchange: cannot read the timetable in ") + file + QStringLiteral(" (")
                   + QString::number(e.number) + QStringLiteral(" ") + e.text + QStringLiteral(")"));
        return 2;
    }

    const RunModel& model = exchange.model();
    int section = -1;
    // For a teacher, the section is the one holding that teacher's lesson at the slot. For a
    // section, the id is looked up in the model, and a negative answer means there is none.
    if (a.teacher) {
        if (model.teacherOfNo(*a.teacher) < 0) {
            benchError(QStringLiteral("exchange: no teacher %1 in TEACHER_FINAL").arg(*a.teacher));
            return 2;
        }
        section = exchange.sectionOfTeacherLesson(*a.teacher, *a.slot);
    } else {
        section = model.sectionOfId(*a.section);
        if (section < 0) {
            benchError(QStringLiteral("exchange: no section %1").arg(*a.section));
            return 2;
        }
    }
    const ManualExchange::Targets targets =
        a.teacher ? exchange.teacherTargets(*a.teacher, *a.slot, true) : exchange.classTargets(*a.section, *a.slot);
    // Without --with only the targets are listed, and nothing is written.
    if (!a.with) {
        benchOutput(QStringLiteral("{\"olive\":%1,\"yellow\":%2}").arg(slotList(targets.olive), slotList(targets.yellow)));
        return 0;
    }

    // Example: --slot 5 --with 12 gives the cycle [5,12], which must be an olive target. Adding
    // --via 30 gives [5,12,30], which needs 12 among the yellow targets and 30 among the rotation
    // slots of that pair.
    std::vector<int> cycle{*a.slot, *a.with};
    bool target = contains(targets.olive, *a.with);
    if (a.via) {
        // *a.teacher holds a value here, because parsing refuses --via with --section and requires
        // one of the two.
        target = contains(targets.yellow, *a.with) && contains(exchange.rotationSlots(*a.teacher, *a.slot, *a.with), *a.via);
        cycle.push_back(*a.via);
    }
    if (!target) {
        benchError(QStringLiteral("exchange: not a target under these boxes"));
        return 1;
    }
    StoredChange change;
    bool stale = false;
    e = exchange.exchange(db, section, cycle, change, &stale);
    // The undo runs only after an exchange that succeeded and did not find the tables stale.
    if (!e.failed() && a.undo && !stale)
        e = change.undo(db, &stale);
    if (e.failed()) {
        benchError(QStringLiteral("exchange: database error ") + QString::number(e.number) + QStringLiteral(" ") + e.text);
        return 2;
    }
    if (stale) {
        benchError(QStringLiteral("exchange: the tables changed meanwhile; nothing written"));
        return 1;
    }
    // cells counts the fields the change recorded; undone only echoes --undo.
    benchOutput(QStringLiteral("{\"exchanged\":%1,\"cells\":%2,\"undone\":%3}")
                    .arg(slotList(cycle))
                    .arg(change.fields.size())
                    .arg(a.undo ? QStringLiteral("true") : QStringLiteral("false")));
    return 0;
}
