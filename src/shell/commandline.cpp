/*
 * Reads the command line into a CommandLine by walking the arguments after the program's name, and
 * supplies the texts for --help and --version.
 */
#include "shell/commandline.h"

#include "shell/appversion.h"

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    // Later arguments win: a second --data replaces the folder, and only the last bad argument's
    // error is kept. A valid flag after an error still sets its field.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // --data followed by anything takes the next argument as the folder, so "--data --demo"
        // sets the folder to "--demo". A trailing --data gives the error, and "--data=" takes the
        // text after its seven characters, which may be empty.
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h"))
            line.help = true;
        else if (a == QStringLiteral("--version") || a == QStringLiteral("-v"))
            line.version = true;
        else if (a == QStringLiteral("--demo"))
            line.demo = true;
        else if (a == QStringLiteral("--data") && i + 1 < arguments.size())
            line.dataFolder = arguments[++i];
        else if (a.startsWith(QStringLiteral("--data=")))
            line.dataFolder = a.mid(7);
        else if (a == QStringLiteral("--data"))
            line.error = QStringLiteral("--data needs a folder");
        else
            line.error = QStringLiteral("unknown argument: ") + a;
    }
    return line;
}

QString CommandLine::helpText()
{
    return QStringLiteral(
        "usage: timetable [--data DIR] [--demo]\n"
        "The school timetable program.\n"
        "\n"
        "  --data DIR   keep the data files in DIR (another school's folder)\n"
        "  --demo       fill a data folder that holds no school yet with the sample school\n"
        "  --version    show the program's version\n"
        "  --help       show this text\n"
        "\n"
        "Data folder: the program's own folder when it is writable, else ~/.local/share/timetable;\n"
        "TIMETABLE_DATA_DIR names another one.\n");
}

QString CommandLine::versionText()
{
    // Ends with a newline, e.g. "timetable 1.05.01\n" for version 1.5, revision 1.
    return QStringLiteral("timetable ") + AppVersion::number() + QLatin1Char('\n');
}
