/*
 * Runs the bench's commands on a temporary folder: it makes the sample school, constructs it with
 * seed 1, fills waiting roster 1 from the ranked candidates, and then prints a list of reports to
 * PDF. For each report it checks the page count where one is given, the JSON the command prints
 * and a heading in the PDF text.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/benchrun.h"
#include "common/pdftext.h"
#include "common/screendriver.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"
#include "waiting/waitingrosters.h"

namespace {

// The sample school after a construction, roster 1 filled from the ranked
// lists, then everything printed as the bench prints it.
TEST(BenchPrint, TheSampleSchoolReachesPaper)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    ASSERT_EQ(runBench({QStringLiteral("sample"), folder}), 0);
    ASSERT_EQ(runBench({QStringLiteral("construct"), folder, QStringLiteral("--seed"), QStringLiteral("1")}), 0);
    // Points the program at the new folder so openMainFile opens the school just built.
    setProgramFolder(folder);
    int firstOnDuty = 0;
    {
        Database main;
        ASSERT_FALSE(openMainFile(main).failed());
        ASSERT_FALSE(loadProgramValues(main).failed());
        WaitingRosters w;
        ASSERT_FALSE(w.open(main).failed());
        // Every shown period of every day gets roster 1's top-ranked candidate; each slot must
        // have a candidate and each placing must succeed.
        for (int day = 0; day < programValues().schoolMaxDay; ++day) {
            for (int period = 1; period <= w.shownPeriods(day); ++period) {
                const QList<WaitingRosters::Candidate> ranked = w.candidates(slotOf(day, period));
                ASSERT_FALSE(ranked.isEmpty());
                WaitingRosters::Placing result;
                ASSERT_FALSE(w.place(main, 1, ranked.first().number, slotOf(day, period), result).failed());
                ASSERT_EQ(result, WaitingRosters::Placing::Placed);
                // The first teacher placed is printed below with --keys, so that sheet is expected
                // to carry the roster text.
                if (!firstOnDuty)
                    firstOnDuty = ranked.first().number;
            }
        }
    }
    struct Case {
        QStringList what;
        int pages;          // -1: any
        const char* shown;
    };
    const Case cases[] = {
        {{QStringLiteral("teachers"), QStringLiteral("--keys"), QString::number(firstOnDuty)}, 1, "منتظر 1"},
        {{QStringLiteral("classes")}, 11, "جدول الفصل"},
        {{QStringLiteral("waiting"), QStringLiteral("--keys"), QStringLiteral("1")}, 1, "جدول الانتظار"},
        {{QStringLiteral("PRINT_SCHOOL_TABLE_1"), QStringLiteral("--across"), QStringLiteral("2"), QStringLiteral("--down"),
          QStringLiteral("3"), QStringLiteral("--landscape")},
         6, "المجموعة"},
        {{QStringLiteral("PRINT_Fasels_Table1")}, 1, "اسم الفصل"},
        {{QStringLiteral("CHECK_PRINT")}, 1, "المجموع"},
        {{QStringLiteral("TOL02TeacherReport")}, -1, "فحص مدخلات المدرسين"},
        {{QStringLiteral("TOL03FaselReport")}, -1, "فحص بيانات الصفوف الدراسية"},
    };
    for (const Case& c : cases) {
        // All cases write to the same file, so each print overwrites the last one.
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        QString out;
        ASSERT_EQ(runBench(QStringList{QStringLiteral("print"), folder, QStringLiteral("--pdf"), pdf} + c.what, &out), 0)
            << c.what.join(QLatin1Char(' ')).toStdString();
        const int pages = pdfPageCount(pdf);
        // A negative page count skips the page check, and only the heading and JSON are checked.
        if (c.pages >= 0) {
            EXPECT_EQ(pages, c.pages) << c.what.first().toStdString();
        }
        // The command's output must report the same page count the PDF file has.
        EXPECT_EQ(out.trimmed(), QStringLiteral("{\"pages\":%1}").arg(pages));
        EXPECT_TRUE(pdfHas(pdfText(pdf), QString::fromUtf8(c.shown))) << c.what.first().toStdString();
    }
}

}  // namespace
