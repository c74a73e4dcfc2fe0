/*
 * Builds the benchmark's sample school into a temporary folder, opens that folder as the program's
 * data and loads its program values. It then checks two screens over the sample data. The
 * course-teacher grid must leave no course cell without a teacher. In the grade screen, each
 * grade's FASEL_ALL must be non-zero and match its COURSE_ALL_1.
 */
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "assignseed.h"
#include "common/benchrun.h"
#include "common/datafolder.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

namespace {

// The benchmark's sample school is complete: every course of every section
// has its teacher and every grade's courses fill its week.
TEST(SampleSchool, HasNoWorkLeftAndEqualFiguresInEveryGrade)
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("sample"));
    ASSERT_EQ(runBench({QStringLiteral("sample"), folder}), 0);
    setProgramFolder(folder);
    Database db;
    ASSERT_FALSE(openMainFile(db).failed());
    ASSERT_FALSE(loadProgramValues(db).failed());

    {
        ScreenDriver d("COURSE_TEACHER_INSERT");
        auto* grid = d.get<CountGrid>("REST_GRID");
        EXPECT_GT(grid->rowCount(), 0);
        // Columns 0 and 1 hold grade and section, so any text from column 2 on is a course still
        // waiting for a teacher; the row is printed on failure.
        for (const QStringList& row : cellsOf(grid))
            EXPECT_EQ(row.mid(2).join(QString()), QString()) << row.join(QLatin1Char(' ')).toStdString();
    }
    ScreenDriver d("CLASS_MAIN_SPE");
    auto* grades = d.get<QComboBox>("YEAR_LIST");
    ASSERT_GT(grades->count(), 0);
    for (int i = 0; i < grades->count(); ++i) {
        grades->setCurrentIndex(i);
        EXPECT_NE(d.get<QLabel>("FASEL_ALL")->text(), QStringLiteral("0"));
        EXPECT_EQ(d.get<QLabel>("COURSE_ALL_1")->text(), d.get<QLabel>("FASEL_ALL")->text()) << i;
    }
}

}  // namespace
