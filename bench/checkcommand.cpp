/*
 * Runs the check and renumber commands. Each opens the single data folder it is given, settling it
 * and reading the main data file and the program values. Check then writes the entered-data
 * check's lines and an end line to standard output; renumber renumbers the teachers. Both return 0
 * on success and 2 for bad arguments, an unusable folder or a database error.
 */
#include <QFileInfo>

#include "bench/commands.h"
#include "check/checksummary.h"
#include "check/entereddatacheck.h"
#include "check/teacherrenumbering.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

// check and renumber: the entered-data check and the teacher renumbering,
// run on the main data file of a folder.

namespace {

// Accepts exactly one argument that does not start with '-', so any option is refused. It returns
// the first failure among the arguments, the folder, the main file and the program values. A
// DbError tests true when it holds a failure, which is why the callers return 2 on a true result.
DbError openFolder(const QString& command, const QStringList& args, Database& db)
{
    if (args.size() != 1 || args[0].startsWith(QLatin1Char('-'))) {
        benchError(command + QStringLiteral(" takes a data folder"));
        return DbError::make(EngineError::InvalidPath, QString());
    }
    if (!useDataFolder(command, args[0]))
        return DbError::make(EngineError::InvalidPath, args[0]);
    DbError e = openMainFile(db);
    if (!e)
        e = loadProgramValues(db);
    if (e)
        benchError(command + QStringLiteral(": not a data file of the program: ") + dataFilePath(FileName::Main)
                   + QStringLiteral(" (") + QString::number(e.number) + QStringLiteral(" ") + e.text + QStringLiteral(")"));
    return e;
}

}  // namespace

int benchCheck(const QStringList& args)
{
    Database db;
    if (openFolder(QStringLiteral("check"), args, db))
        return 2;
    QStringList lines;
    if (DbError e = checkEnteredData(db, lines); e) {
        benchError(QStringLiteral("check: database error ") + QString::number(e.number) + QStringLiteral(" ") + e.text);
        return 2;
    }
    for (const QString& line : lines)
        benchOutput(line);
    benchOutput(checkEndText(lines));
    return 0;
}

int benchRenumber(const QStringList& args)
{
    Database db;
    if (openFolder(QStringLiteral("renumber"), args, db))
        return 2;
    if (DbError e = renumberTeachers(db); e) {
        benchError(QStringLiteral("renumber: ")
                   + (e.number == EngineError::FileInUse ? renumberInUseText()
                                                         : QStringLiteral("database error ") + QString::number(e.number)
                                                               + QStringLiteral(" ") + e.text));
        return 2;
    }
    benchOutput(renumberDoneText());
    return 0;
}
