/*
 * Entry point of the benchmark tool. It picks a Gui or a core Qt application by the first
 * argument, drops the program path, answers help requests with the usage text passed through
 * benchHelp, and hands any other command with its remaining arguments to benchCommand. A negative
 * result from benchCommand means the command was not recognised, so the usage goes to stderr and
 * the exit code is 2.
 */
#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>
#include <QTextStream>

#include "bench/commands.h"

namespace {
// The same text goes to stderr for bad calls and, through benchHelp, to stdout for --help, -h and
// help.
const char* const Usage = "usage: timetable-bench init DIR\n"
                           "       timetable-bench generate DIR --sections N [--days D --periods P --seed S"
                           " --tightness T --pairs --pair-heavy --activities --breaks]\n"
                           "       timetable-bench sample DIR\n"
                           "       timetable-bench construct DIR [--seed S] [--max-seconds T] [--max-tries N]"
                           " [--manual] [--alarm]\n"
                           "           [--improve [--max-day-allowance A] [--max-run-allowance B]]\n"
                           "       timetable-bench exchange DIR (--teacher NO | --section ID) --slot A"
                           " [--with B [--via X]] [--off BOX,...] [--undo]\n"
                           "       timetable-bench print DIR --pdf FILE WHAT [--keys K,...] [--across A --down D"
                           " --landscape]\n"
                           "           WHAT: teachers | classes | waiting | PRINT_Fasels_Table | PRINT_Fasels_Table1 |"
                           " PRINT_SCHOOL_TABLE | PRINT_SCHOOL_TABLE_1 | CHECK_PRINT | TOL01DataError |"
                           " TOL02TeacherReport | TOL03FaselReport | TOL04SchoolTable\n"
                           "       timetable-bench check DIR\n"
                           "       timetable-bench renumber DIR\n"
                           "       timetable-bench backup DIR TO [--overwrite]\n"
                           "       timetable-bench restore DIR FROM\n"
                           "       timetable-bench compact DIR\n";

void usage()
{
    QTextStream(stderr) << Usage;
}
}  // namespace

int main(int argc, char** argv)
{
    // Printing draws text and writes PDF files: it needs Qt Gui, on the
    // offscreen platform (no window system, no widgets).
    const bool printing = argc > 1 && QByteArray(argv[1]) == "print";
    // A QT_QPA_PLATFORM already set in the environment is kept. The variable must be set before
    // the application object is built, because the platform plugin is chosen when the object is
    // constructed.
    if (printing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app = printing ? std::make_unique<QGuiApplication>(argc, argv)
                                                     : std::make_unique<QCoreApplication>(argc, argv);
    // mid(1) drops the program path, so the first entry is the command and the rest are its
    // arguments.
    QStringList args = app->arguments().mid(1);
    if (args.isEmpty()) {
        usage();
        return 2;
    }
    const QString command = args.takeFirst();
    if (command == QStringLiteral("--help") || command == QStringLiteral("-h") || command == QStringLiteral("help")) {
        QTextStream(stdout) << benchHelp(QString::fromUtf8(Usage));
        return 0;
    }
    // Any code of 0 or above is the command's own exit code and is returned unchanged.
    if (const int code = benchCommand(command, args); code >= 0)
        return code;
    usage();
    return 2;
}
