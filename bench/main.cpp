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
                           "           [--improve [--max-day-allowance A] [--max-run-allowance B]]\n";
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
    if (const int code = benchCommand(command, args); code >= 0)
        return code;
    usage();
    return 2;
}
