#include <QCoreApplication>
#include <QTextStream>

#include "bench/commands.h"

namespace {
void usage()
{
    QTextStream(stderr) << "usage: timetable-bench init DIR\n"
                           "       timetable-bench generate DIR --sections N [--days D --periods P --seed S"
                           " --tightness T --pairs --activities --breaks]\n"
                           "       timetable-bench sample DIR\n"
                           "       timetable-bench construct DIR [--seed S] [--max-seconds T] [--max-tries N]"
                           " [--manual] [--alarm]\n"
                           "           [--improve [--max-day-allowance A] [--max-run-allowance B]]\n"
                           "       timetable-bench check DIR\n"
                           "       timetable-bench renumber DIR\n"
                           "       timetable-bench backup DIR TO [--overwrite]\n"
                           "       timetable-bench restore DIR FROM\n"
                           "       timetable-bench compact DIR\n";
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        usage();
        return 2;
    }
    const QString command = args.takeFirst();
    if (command == QLatin1String("init"))
        return benchInit(args);
    if (command == QLatin1String("generate"))
        return benchGenerate(args);
    if (command == QLatin1String("sample"))
        return benchSample(args);
    if (command == QLatin1String("construct"))
        return benchConstruct(args);
    if (command == QLatin1String("check"))
        return benchCheck(args);
    if (command == QLatin1String("renumber"))
        return benchRenumber(args);
    if (command == QLatin1String("backup"))
        return benchBackup(args);
    if (command == QLatin1String("restore"))
        return benchRestore(args);
    if (command == QLatin1String("compact"))
        return benchCompact(args);
    usage();
    return 2;
}
