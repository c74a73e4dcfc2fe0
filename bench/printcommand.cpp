/*
 * Implements the print command. It parses the folder, the thing to print and the options in any
 * order, then opens the main data file and loads its program values. For the teachers, classes and
 * waiting modes it first stages the chosen entries and switches the job to TOL04SchoolTable. The
 * job is then written to the PDF file by PrintJobs::writePdf, and the page count is printed as
 * JSON.
 */
#include "bench/commands.h"
#include "print/printjobs.h"
#include "print/printstaging.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

// print DIR --pdf FILE WHAT [--keys K,...] [--across A --down D --landscape]
// WHAT: teachers | classes | waiting (staged as PRINT_FORM does, every entry
// when --keys is missing, then TOL04SchoolTable), a sheet's screen name,
// CHECK_PRINT, or a report's name. Prints {"pages":N}.
int benchPrint(const QStringList& args)
{
    QString folder, pdf, what, keys;
    PrintJobs::SheetOptions sheet;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // next takes the following argument as the option's value and moves i past it; it fails
        // when the option is the last argument.
        auto next = [&](QString& target) {
            if (i + 1 >= args.size())
                return false;
            target = args[++i];
            return true;
        };
        QString value;
        bool ok = true;
        if (a == QLatin1String("--pdf")) {
            ok = next(pdf);
        } else if (a == QLatin1String("--keys")) {
            ok = next(keys);
        } else if (a == QLatin1String("--across") || a == QLatin1String("--down")) {
            // A missing or non-numeric value leaves ok false, and a count below 1 is refused as
            // well. The value is stored in the sheet options before the check, but any refusal
            // ends the command with 2.
            ok = next(value);
            const int n = value.toInt(&ok);
            (a == QLatin1String("--across") ? sheet.across : sheet.down) = n;
            ok = ok && n >= 1;
        } else if (a == QLatin1String("--landscape")) {
            sheet.orientation = QPageLayout::Landscape;
        } else if (a.startsWith(QLatin1String("--"))) {
            ok = false;
        } else if (folder.isEmpty()) {
            folder = a;
        } else if (what.isEmpty()) {
            what = a;
        } else {
            ok = false;
        }
        if (!ok) {
            benchError(QStringLiteral("bad argument: ") + a);
            return 2;
        }
    }
    if (folder.isEmpty() || pdf.isEmpty() || what.isEmpty()) {
        benchError(QStringLiteral("print needs DIR, --pdf FILE and what to print"));
        return 2;
    }
    if (!useDataFolder(QStringLiteral("print"), folder))
        return 2;
    {
        Database main;
        DbError e = openMainFile(main);
        if (!e)
            e = loadProgramValues(main);
        if (e) {
            benchError(QStringLiteral("cannot open the data: ") + e.text);
            return 2;
        }
        const QStringList modes{QStringLiteral("teachers"), QStringLiteral("classes"), QStringLiteral("waiting")};
        // The position in modes is cast to PrintMode, so teachers, classes and waiting become
        // PrintMode(0), PrintMode(1) and PrintMode(2).
        if (const int m = int(modes.indexOf(what)); m >= 0) {
            const PrintMode mode = PrintMode(m);
            QList<qint64> chosen;
            // Without --keys, the key of every listed entry is chosen. If listing fails, chosen
            // stays empty and staging still runs with it.
            if (keys.isEmpty()) {
                QList<PrintEntry> entries;
                if (DbError e2 = PrintStaging::entries(main, mode, entries); !e2) {
                    for (const PrintEntry& entry : entries)
                        chosen << entry.key;
                }
            } else {
                // Each key is trimmed, so "3, 7" gives 3 and 7. A part that is not a number, or a
                // key below 1, ends the command with 2.
                for (const QString& k : keys.split(QLatin1Char(','))) {
                    bool number = false;
                    const qint64 key = k.trimmed().toLongLong(&number);
                    if (!number || key < 1) {
                        benchError(QStringLiteral("bad value for --keys: ") + k);
                        return 2;
                    }
                    chosen << key;
                }
            }
            if (DbError e2 = PrintStaging::stageInProgramFolder(mode, chosen); e2) {
                benchError(QStringLiteral("staging failed: ") + e2.text);
                return 1;
            }
            // Staged modes are printed through the school-table report, so what is replaced by
            // that report's name.
            what = QStringLiteral("TOL04SchoolTable");
        }
    }
    int pages = 0;
    if (DbError e = PrintJobs::writePdf(what, sheet, pdf, pages); e) {
        benchError(QStringLiteral("print failed (%1): %2").arg(e.number).arg(e.text));
        // A FileNotFound error exits with 2, like bad input; any other print error exits with 1.
        return e.number == EngineError::FileNotFound ? 2 : 1;
    }
    benchOutput(QStringLiteral("{\"pages\":%1}").arg(pages));
    return 0;
}
