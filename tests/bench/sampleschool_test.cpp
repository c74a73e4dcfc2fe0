/*
 * Builds the sample intermediate school, writes it into a test data folder and reads it back
 * through SQL to check its shape: three grades in school with a break after the third period, a
 * week of 5 days and 7 periods, teacher counts and loads, paired and activity courses, slot
 * restrictions for teachers and courses, school texts and bell times. Before those shape checks it
 * runs checkHiddenTimetable on the written data, so the generator's own timetable shows the school
 * can be timetabled. A second test drives the bench "sample" command through runBench. On a new
 * folder it writes the four data files and reports 20 teachers; a second run on the same folder
 * exits with 2 and leaves the data as it was.
 */
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "sample/sampleschool.h"
#include "core/slot.h"
#include "common/benchrun.h"
#include "common/datafolder.h"
#include "schoolcheck.h"
#include "store/database.h"
#include "store/schema.h"

namespace {

// Builds an SQL condition that is true when any slot of a 5-day, 7-period week is marked 0 in the
// columns with the given prefix, so a WHERE clause can find rows with at least one blocked slot.
QString zeroInWeek(const QString& prefix)
{
    QStringList terms;
    // Days 0..4 and periods 1..7 give 35 terms; Schema::slotColumn turns the (day, period) slot
    // into the column name for the prefix.
    for (int d = 0; d < 5; ++d) {
        for (int p = 1; p <= 7; ++p)
            terms << Schema::slotColumn(prefix, slotOf(d, p)) + QStringLiteral(" = 0");
    }
    // The terms are wrapped in parentheses so that the OR list stays one condition when it is
    // joined to other conditions with AND.
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

TEST(SampleSchool, IsAFeasibleIntermediateSchoolWithEveryKindOfData)
{
    // The in-memory sample is kept because its hidden timetable is needed later to check the
    // written file.
    const GeneratedSchool sample = sampleSchool();
    ASSERT_TRUE(sample.ok()) << sample.error.toStdString();
    TestDataFolder folder;
    ASSERT_FALSE(writeSampleSchool(folder.path()).failed());
    Database& db = folder.main();

    // Any line from the check names a broken rule, so they are joined into the failure message.
    const QStringList problems = checkHiddenTimetable(db, sample);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();

    QList<QVariantList> grades;
    // IN_SCHOOL uses -1 as true; ORDER BY YEAR_NO makes the expected order of the three grade
    // names fixed.
    db.select(QStringLiteral("SELECT YEAR_NAME, FASEL_COUNT, REST_1, CLASS_1 FROM YEARS WHERE IN_SCHOOL = -1 ORDER BY YEAR_NO"),
              {}, grades);
    ASSERT_EQ(grades.size(), 3);
    EXPECT_EQ(grades[0][0].toString(), QStringLiteral("الأول المتوسط"));
    EXPECT_EQ(grades[1][0].toString(), QStringLiteral("الثاني المتوسط"));
    EXPECT_EQ(grades[2][0].toString(), QStringLiteral("الثالث المتوسط"));
    for (const QVariantList& g : grades) {
        // Each grade has 2 to 4 sections.
        EXPECT_GE(g[1].toInt(), 2);
        EXPECT_LE(g[1].toInt(), 4);
        EXPECT_EQ(g[2].toInt(), -1);   // a break after the third period
        // CLASS_1 = 3 is the period that the break follows.
        EXPECT_EQ(g[3].toInt(), 3);
    }
    // Both limits are packed into one number: 5 days and 7 periods give 5 * 10 + 7 = 57. This
    // works because the period count is below 10.
    EXPECT_EQ(scalarInt(db, QStringLiteral("SELECT SCHOOL_MAX_DAY * 10 + SCHOOL_MAX_CLASS FROM INITIAL_SCHOOL_VALUE")), 57);

    const int teachers = scalarInt(db, QStringLiteral("SELECT count(*) FROM TEACHERS"));
    EXPECT_GE(teachers, 18);
    EXPECT_LE(teachers, 22);
    EXPECT_GE(scalarInt(db, QStringLiteral("SELECT count(*) FROM TEACHER_GROUP")), 5);
    // Counting teachers outside 10..24 and expecting 0 requires every teacher's load to be between
    // 10 and 24 inclusive.
    EXPECT_EQ(scalarInt(db, QStringLiteral("SELECT count(*) FROM TEACHERS WHERE TEACHER_ALL_COURSE NOT BETWEEN 10 AND 24")), 0);

    // Pairs of 2 and of 4 periods, one activity course in one grade with two teachers.
    EXPECT_GT(scalarInt(db, QStringLiteral("SELECT count(*) FROM COURSE_IN_SCHOOL WHERE COURSE_TOGATHER = -1 AND TOGATHER_NUMBER = 2")), 0);
    EXPECT_GT(scalarInt(db, QStringLiteral("SELECT count(*) FROM COURSE_IN_SCHOOL WHERE COURSE_TOGATHER = -1 AND TOGATHER_NUMBER = 4")), 0);
    EXPECT_EQ(scalarInt(db, QStringLiteral("SELECT count(*) FROM COURSE_IN_SCHOOL WHERE NASAT_COUSRE = -1")), 1);
    // Activity assignments use FASEL = 0 instead of a section, so these are the two supervisors of
    // the single activity course.
    EXPECT_EQ(scalarInt(db, QStringLiteral("SELECT count(*) FROM TEACHER_COURSE WHERE COURSE_NASAT = -1 AND FASEL = 0")), 2);

    // Teacher wishes and course conditions.
    EXPECT_GT(scalarInt(db, QStringLiteral("SELECT count(*) FROM TEACHERS WHERE ") + zeroInWeek(QStringLiteral("TE_"))), 0);
    // Only non-activity courses are counted, because an activity course is marked in its C_
    // columns only at the slots where it is held.
    EXPECT_GT(scalarInt(db, QStringLiteral("SELECT count(*) FROM COURSE_IN_SCHOOL WHERE NASAT_COUSRE = 0 AND ")
                            + zeroInWeek(QStringLiteral("C_"))),
              0);

    // School texts and bell times.
    QList<QVariantList> texts;
    db.select(QStringLiteral("SELECT SCHOOL_DESC, YEAR_NAME, SCHOOL_MANEGER, L_1, L_2, L_3, L_4, StartDayName"
                             " FROM INITIAL_SCHOOL_VALUE"),
              {}, texts);
    ASSERT_EQ(texts.size(), 1);
    // Every text column, including the four L_ lines, must be non-blank after trimming.
    for (const QVariant& v : texts[0])
        EXPECT_FALSE(v.toString().trimmed().isEmpty());
    EXPECT_EQ(texts[0][7].toString(), QStringLiteral("الأحد"));
    QList<QVariantList> bells;
    db.select(QStringLiteral("SELECT TIME_SET FROM TIME_SORTED"), {}, bells);
    EXPECT_GE(bells.size(), 3);
    // Each bell time must be exactly hh:mm:ss with two digits per part.
    for (const QVariantList& b : bells)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(b[0].toString()).hasMatch());
}

TEST(SampleCommand, FillsANewFolderOnceAndRefusesToOverwriteIt)
{
    QTemporaryDir dir;
    // Neither demo nor school exists inside the new temporary directory, so the command has to
    // create the folder path itself.
    const QString folder = dir.filePath(QStringLiteral("demo/school"));
    QString out;
    ASSERT_EQ(runBench({QStringLiteral("sample"), folder}, &out), 0);
    // The report is searched for the JSON-style fragment "teachers":20, with no space after the
    // colon.
    EXPECT_TRUE(out.contains(QStringLiteral("\"teachers\":20"))) << out.toStdString();
    for (const QString& name : {FileName::Main, FileName::Print, FileName::SavedIndex, FileName::TeacherScratch})
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(name))) << name.toStdString();

    QString err;
    // Exit code 2 with this message is the refusal; the later count of 20 teachers shows the
    // refused run left the file unchanged.
    EXPECT_EQ(runBench({QStringLiteral("sample"), folder}, nullptr, &err), 2);
    EXPECT_TRUE(err.contains(QStringLiteral("already holds a school"))) << err.toStdString();
    Database db;
    ASSERT_FALSE(db.open(QDir(folder).filePath(FileName::Main)).failed());
    EXPECT_EQ(scalarInt(db, QStringLiteral("SELECT count(*) FROM TEACHERS")), 20);
}

}  // namespace
