/*
 * Runs ConstructionDriver directly on a school file and checks how it reports a failure, repeats
 * itself under a fixed seed, and stops part way. Observers derived from RunObserver answer the
 * driver: askNewTry decides whether another try follows a failed one, and keepRunning lets a run
 * be halted, here after stageCaption announces a chosen stage. Results are read back from
 * FASEL_FINAL to check what the driver wrote and when.
 */
#include <gtest/gtest.h>

#include "common/coursenames.h"
#include "common/schoolfixture.h"
#include "construct/constructiondriver.h"
#include "construct/runcontext.h"
#include "store/database.h"
#include "store/schema.h"

namespace {


// Records each failure report and the number of FASEL_FINAL rows present at the moment of asking;
// it agrees to a new try answersOk times, then refuses.
class AlarmBoxes : public RunObserver {
public:
    // Only checkAlarm is set; every other screen option keeps its default.
    ScreenOptions options() override
    {
        ScreenOptions o;
        o.checkAlarm = true;
        return o;
    }
    bool askNewTry(const QString& report) override
    {
        reports << report;
        // m_db must be set before the run; this count shows whether the tables were already
        // written when the question came.
        tablesWhenAsked = m_db->scalar(QStringLiteral("SELECT count(*) FROM FASEL_FINAL")).toInt();
        // With answersOk = 1 the first call sees one report and returns true (1 < 2), the second
        // sees two and returns false, so the run ends after two tries.
        return reports.size() < answersOk + 1;
    }
    Database* m_db = nullptr;
    QStringList reports;
    int answersOk = 0;
    int tablesWhenAsked = -1;
};

TEST(Driver, FailureReportListsEachTeacherWithLessonsLeft)
{
    SchoolFile file;
    Database& db = file.db;
    SchoolFixture& f = file.f;
    const int g = f.grade(QStringLiteral("الأول"), 1, 7);
    const int ahmad = f.teacher(QStringLiteral("أحمد"));
    const int basim = f.teacher(QStringLiteral("باسم"));
    const int jamal = f.teacher(QStringLiteral("جمال"));
    // Maths and science are allowed in no slot, so their three and two lessons can never be
    // placed.
    f.courseOnly(f.course(g, Math, 3), {});           // allowed nowhere
    f.courseOnly(f.course(g, Science, 2), {});
    f.course(g, Drawing, 2, true);
    f.assign(basim, g, 1, Science);
    f.assign(ahmad, g, 1, Math);
    f.assign(jamal, g, 0, Drawing, true);

    AlarmBoxes boxes;
    boxes.m_db = &db;
    boxes.answersOk = 1;
    ConstructionDriver driver(db, schoolWeek(), boxes);
    const RunResult r = driver.run();
    EXPECT_EQ(r.end, RunEnd::GaveUp);
    EXPECT_EQ(r.tries, 2);
    ASSERT_EQ(boxes.reports.size(), 2);
    // The report names only the two teachers whose lessons stay unplaced, each followed by its
    // count, in the order shown.
    EXPECT_EQ(boxes.reports[0],
              QStringLiteral("لم أتمكن من عمل الجدول هل تريد اعادة التفكير\n"
                             "المدرسون التالية أسمائهم لم أتمكن من وضع كل حصصهم \n"
                             "أحمد     3\n"
                             "باسم     2"));
    // The tables were written before the question was asked.
    EXPECT_EQ(boxes.tablesWhenAsked, 1);
    // Five remain: the three maths lessons and the two science lessons.
    EXPECT_EQ(r.remaining, 5);
}

// Reads every row of FASEL_FINAL with its TE_ slot columns, ordered by ID, so two runs can be
// compared row by row.
QList<QVariantList> sectionTable(Database& db)
{
    QList<QVariantList> rows;
    EXPECT_FALSE(db.select(QStringLiteral("SELECT ID, %1 FROM FASEL_FINAL ORDER BY ID")
                               .arg(Schema::slotColumnList(QStringLiteral("TE_"))),
                           {}, rows)
                     .failed());
    return rows;
}

TEST(Driver, TheSameSeedGivesTheSameTables)
{
    SchoolFile file;
    Database& db = file.db;
    SchoolFixture& f = file.f;
    const int g = f.grade(QStringLiteral("الأول"), 3, 7);
    const int t1 = f.teacher(QStringLiteral("أحمد"));
    const int t2 = f.teacher(QStringLiteral("باسم"));
    f.course(g, Math, 5, false, true, 2);
    f.course(g, Science, 4);
    for (int s = 1; s <= 3; ++s) {
        f.assign(t1, g, s, Math);
        f.assign(t2, g, s, Science);
    }

    // Two fresh drivers run with the same seed and try limit on the same database; the second
    // overwrites the first's tables, and both results must match exactly.
    RunObserver observer;
    RunLimits limits;
    limits.seed = 77;
    limits.maxTries = 3;
    QList<QList<QVariantList>> tables;
    for (int i = 0; i < 2; ++i) {
        ConstructionDriver driver(db, schoolWeek(), observer);
        driver.setLimits(limits);
        ASSERT_NE(driver.run().end, RunEnd::Failed);
        tables << sectionTable(db);
    }
    EXPECT_EQ(tables[0], tables[1]);
    // Three rows, one for each section of the grade.
    EXPECT_EQ(tables[0].size(), 3);
}

// Asks for a stop as soon as the sixth stage is announced; every caption resets m_stop, so only
// that caption sets it.
class StopAtSixth : public RunObserver {
public:
    void stageCaption(const QString& caption) override { m_stop = caption == StageCaption::sixth(); }
    bool keepRunning() override { return !m_stop; }
    bool m_stop = false;
};

TEST(Driver, AStoppedRunWritesTheTablesOfItsLastStage)
{
    SchoolFile file;
    Database& db = file.db;
    SchoolFixture& f = file.f;
    const int g = f.grade(QStringLiteral("الأول"), 1, 7);
    const int t = f.teacher(QStringLiteral("أحمد"));
    f.course(g, Math, 4);
    f.assign(t, g, 1, Math);
    // A stray row with ID 9 must be gone after the stopped run, showing that the driver replaces
    // the contents of FASEL_FINAL rather than adding to them.
    f.exec(QStringLiteral("INSERT INTO FASEL_FINAL (ID, YEAR_NO, FASEL_NO) VALUES (9, 9, 9)"));

    StopAtSixth observer;
    ConstructionDriver driver(db, schoolWeek(), observer);
    const RunResult r = driver.run();
    EXPECT_EQ(r.end, RunEnd::Stopped);
    EXPECT_EQ(r.tries, 1);
    // Only the grade's one section row is left after the stop.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM FASEL_FINAL")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COURSE_TAKE FROM TEACHER_COURSE")).toInt(), 4);
}

}  // namespace
