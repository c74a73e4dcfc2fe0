/*
 * Tests the school generator, and the bench's generate and sample commands. The parameterized
 * cases turn a GenerateCase into GeneratorOptions through optionsOf, generate a school and write
 * it into a temporary data folder. They then query its main database to confirm that sizes, option
 * flags and tightness appear as asked. The other tests run the bench from a command line.
 * dumpMainFile turns every table into text so two runs can be compared exactly, and
 * BadArgumentsTest swaps placeholder words for real paths before expecting exit code 2, a message
 * and no main file.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "sample/schoolgenerator.h"
#include "core/slot.h"
#include "sample/schoolwriter.h"
#include "common/benchrun.h"
#include "common/datafolder.h"
#include "schoolcheck.h"
#include "store/database.h"
#include "store/schema.h"

namespace {

// One generator run as a test parameter; each field has a GeneratorOptions counterpart of the same
// name, copied by optionsOf.
struct GenerateCase {
    int sections, days, periods;
    std::uint64_t seed;
    double tightness;
    bool pairs, activities, breaks;
};

// gtest calls this to print a parameter in failure output, so a failing case shows, for example,
// "9 sections, 5x7, seed 2, tightness 0.6 pairs activities breaks" instead of raw bytes.
void PrintTo(const GenerateCase& c, std::ostream* os)
{
    *os << c.sections << " sections, " << c.days << "x" << c.periods << ", seed " << c.seed << ", tightness "
        << c.tightness << (c.pairs ? " pairs" : "") << (c.activities ? " activities" : "") << (c.breaks ? " breaks" : "");
}

// Options the case does not carry, such as pairHeavy, keep whatever GeneratorOptions gives them by
// default.
GeneratorOptions optionsOf(const GenerateCase& c)
{
    GeneratorOptions o;
    o.sections = c.sections;
    o.days = c.days;
    o.periods = c.periods;
    o.seed = c.seed;
    o.tightness = c.tightness;
    o.pairs = c.pairs;
    o.activities = c.activities;
    o.breaks = c.breaks;
    return o;
}

class GeneratedSchoolTest : public ::testing::TestWithParam<GenerateCase> {};

TEST_P(GeneratedSchoolTest, HiddenTimetableKeepsEveryRuleOfTheWrittenSchool)
{
    const GenerateCase c = GetParam();
    // Generation may fail; the error text is printed before the test stops.
    const GeneratedSchool made = SchoolGenerator::generate(optionsOf(c));
    ASSERT_TRUE(made.ok()) << made.error.toStdString();

    TestDataFolder folder;
    ASSERT_FALSE(writeSchool(folder.path(), made.school).failed());
    Database& db = folder.main();
    // The generator's hidden timetable is checked against the school as read back from disk, so
    // the written data, not only the in-memory school, must allow it.
    const QStringList problems = checkHiddenTimetable(db, made);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();

    // Sections are counted per grade in FASEL_COUNT, so their sum over the grades marked IN_SCHOOL
    // = -1 must give back the requested total.
    EXPECT_EQ(scalarInt(db, QStringLiteral("SELECT sum(FASEL_COUNT) FROM YEARS WHERE IN_SCHOOL = -1")), c.sections);
    EXPECT_EQ(scalarInt(db, QStringLiteral("SELECT SCHOOL_MAX_DAY FROM INITIAL_SCHOOL_VALUE")), c.days);
    EXPECT_EQ(scalarInt(db, QStringLiteral("SELECT SCHOOL_MAX_CLASS FROM INITIAL_SCHOOL_VALUE")), c.periods);
    // Teacher numbers stay within 99 even for the 60-section case; 70 sections is refused on the
    // command line as MoreTeachersThan99.
    EXPECT_LE(scalarInt(db, QStringLiteral("SELECT max(TEACHER_NO) FROM TEACHERS")), 99);
    // Grades of 2 to 6 sections (a single section makes one grade of one).
    EXPECT_EQ(scalarInt(db, QStringLiteral("SELECT count(*) FROM YEARS WHERE FASEL_COUNT > 6 OR FASEL_COUNT < %1")
                            .arg(c.sections == 1 ? 1 : 2)),
              0);

    // Each option shows in the data (a week too short for it aside); without it the school has none of it.
    const bool roomy = c.days * c.periods >= 10;
    const int pairCourses = scalarInt(db, QStringLiteral("SELECT count(*) FROM COURSE_IN_SCHOOL WHERE COURSE_TOGATHER = -1"));
    const int activityCourses = scalarInt(db, QStringLiteral("SELECT count(*) FROM COURSE_IN_SCHOOL WHERE NASAT_COUSRE = -1"));
    const int breaks = scalarInt(db, QStringLiteral("SELECT count(*) FROM YEARS WHERE REST_1 = -1"));
    // For each option, the count found in the data is paired with whether the case asked for it.
    for (const auto& [found, asked] : {std::pair{pairCourses, c.pairs}, std::pair{activityCourses, c.activities},
                                      std::pair{breaks, c.breaks}}) {
        // Not asking means none at all.
        EXPECT_TRUE(asked || found == 0);
        // Asking guarantees some only in a roomy week. For the {3, 1, 3} case, 1 × 3 = 3 < 10, so
        // no pairs, activities or breaks are required there.
        EXPECT_TRUE(!(asked && roomy) || found > 0);
    }

    // Tightness takes slots away only when asked to.
    QStringList teacherZeros, courseZeros;
    // Periods run from 1, days from 0. A 5-day, 7-period week gives 35 conditions per list, one
    // for each slot column that the week uses.
    for (int d = 0; d < c.days; ++d) {
        for (int p = 1; p <= c.periods; ++p) {
            teacherZeros << Schema::slotColumn(QStringLiteral("TE_"), slotOf(d, p)) + QStringLiteral(" = 0");
            courseZeros << Schema::slotColumn(QStringLiteral("C_"), slotOf(d, p)) + QStringLiteral(" = 0");
        }
    }
    // A teacher counts as unsuitable if any used slot column holds 0.
    const int unsuitable = scalarInt(db, QStringLiteral("SELECT count(*) FROM TEACHERS WHERE ") + teacherZeros.join(QStringLiteral(" OR ")));
    // Activity courses are left out, so only ordinary courses with a blocked slot count.
    const int disallowed = scalarInt(db, QStringLiteral("SELECT count(*) FROM COURSE_IN_SCHOOL WHERE NASAT_COUSRE = 0 AND (")
                                         + courseZeros.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    // Both directions are checked: tightness 0 must leave every slot open, and any tightness above
    // 0 must close at least one.
    EXPECT_EQ(unsuitable > 0, c.tightness > 0);
    EXPECT_EQ(disallowed > 0, c.tightness > 0);
}

// The cases span no options with zero tightness, full tightness, a one-day week, a single section
// in a 2x2 week and a 60-section school.
INSTANTIATE_TEST_SUITE_P(Schools, GeneratedSchoolTest,
                         ::testing::Values(GenerateCase{6, 5, 7, 1, 0.0, false, false, false},
                                           GenerateCase{9, 5, 7, 2, 0.6, true, true, true},
                                           GenerateCase{14, 6, 8, 3, 0.3, true, false, true},
                                           GenerateCase{7, 5, 6, 4, 1.0, true, true, false},
                                           GenerateCase{3, 1, 3, 5, 0.6, true, true, true},
                                           GenerateCase{1, 2, 2, 6, 0.5, true, true, true},
                                           GenerateCase{60, 5, 7, 7, 0.6, true, true, true}));

// A pair-heavy school is the same school (the same timetable lies under it)
// with more courses asking for pairs: about two periods in five, more than
// the plain school asks for.
TEST(SchoolGenerator, APairHeavySchoolAsksForMorePairsOnTheSameTimetable)
{
    for (const std::uint64_t seed : {1, 2, 3}) {
        GeneratorOptions o = optionsOf(GenerateCase{12, 5, 7, seed, 0.3, true, true, true});
        const GeneratedSchool plain = SchoolGenerator::generate(o);
        // Only pairHeavy differs between the two runs, so any change in pairing comes from that
        // flag.
        o.pairHeavy = true;
        const GeneratedSchool heavy = SchoolGenerator::generate(o);
        ASSERT_TRUE(plain.ok() && heavy.ok());
        ASSERT_EQ(heavy.school.assignments.size(), plain.school.assignments.size());
        // Cells are indexed by slot and compared from 1 to 60; equal courses in every cell show
        // the same hidden timetable lies under both schools.
        for (int i = 0; i < int(heavy.hidden.sections.size()); ++i)
            for (int s = 1; s <= 60; ++s)
                EXPECT_EQ(heavy.hidden.sections[i].cells[s].course, plain.hidden.sections[i].cells[s].course);
        // Share of non-activity lessons that sit in pairs. A course of 5 lessons with
        // togetherNumber 4 adds 2 × min(2, 2) = 4 paired lessons; with only 3 lessons it adds 2 ×
        // min(1, 2) = 2.
        auto pairedShare = [](const School& school) {
            int paired = 0;
            int lessons = 0;
            for (const SchoolAssignment& a : school.assignments) {
                if (a.activity)
                    continue;
                const SchoolGradeCourse& c = school.gradeCourseOf(a);
                lessons += c.count;
                if (c.together())
                    paired += 2 * std::min(c.count / 2, c.togetherNumber / 2);
            }
            return double(paired) / lessons;
        };
        EXPECT_GT(pairedShare(heavy.school), pairedShare(plain.school)) << seed;
        // The band from 0.3 to 0.55 holds the "about two in five" of the test's name for every
        // seed tried.
        EXPECT_GT(pairedShare(heavy.school), 0.3) << seed;
        EXPECT_LT(pairedShare(heavy.school), 0.55) << seed;
    }
}

// Every table of the main file as text, row by row.
QString dumpMainFile(const QString& folder)
{
    // A failed open is reported through EXPECT but does not stop the dump, so the caller still
    // gets text to compare.
    Database db;
    EXPECT_FALSE(db.open(QDir(folder).filePath(FileName::Main)).failed());
    QList<QVariantList> tables;
    // Tables are taken from sqlite_master in name order, and rows are read by rowid below, so the
    // same data always dumps to the same text.
    db.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), {}, tables);
    QString text;
    for (const QVariantList& t : tables) {
        QList<QVariantList> rows;
        // The table name is quoted as an identifier; each value is followed by '|' and each row
        // ends with a newline.
        db.select(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t[0].toString()), {}, rows);
        text += t[0].toString() + QLatin1Char('\n');
        for (const QVariantList& r : rows) {
            for (const QVariant& v : r)
                text += v.toString() + QLatin1Char('|');
            text += QLatin1Char('\n');
        }
    }
    return text;
}

TEST(GenerateCommand, TheSameSeedGivesTheSameDataAndSaysWhatItMade)
{
    QTemporaryDir dir;
    // Every option except the seed is shared by the three runs, so the seed is the only difference
    // between folders a/b and c.
    const QStringList options = {QStringLiteral("--sections"), QStringLiteral("8"), QStringLiteral("--pairs"),
                                 QStringLiteral("--activities"), QStringLiteral("--breaks"),
                                 QStringLiteral("--tightness"), QStringLiteral("0.5")};
    QString out;
    ASSERT_EQ(runBench(QStringList{QStringLiteral("generate"), dir.filePath(QStringLiteral("a")), QStringLiteral("--seed"),
                                   QStringLiteral("11")} + options,
                       &out),
              0);
    // The run reports what it made on standard output; the checks look for exact key and value
    // fragments and accept any number of teachers and lessons.
    EXPECT_TRUE(out.contains(QStringLiteral("\"sections\":8"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\"seed\":11"))) << out.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\"teachers\":\\d+")).match(out).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\"lessons\":\\d+")).match(out).hasMatch());
    ASSERT_EQ(runBench(QStringList{QStringLiteral("generate"), dir.filePath(QStringLiteral("b")), QStringLiteral("--seed"),
                                   QStringLiteral("11")} + options),
              0);
    ASSERT_EQ(runBench(QStringList{QStringLiteral("generate"), dir.filePath(QStringLiteral("c")), QStringLiteral("--seed"),
                                   QStringLiteral("12")} + options),
              0);

    const QString a = dumpMainFile(dir.filePath(QStringLiteral("a")));
    // A dump of over 1000 characters makes sure the equality below compares real data, not two
    // near-empty files.
    EXPECT_GT(a.size(), 1000);
    EXPECT_EQ(a, dumpMainFile(dir.filePath(QStringLiteral("b"))));
    // A different seed must change at least something in the written tables.
    EXPECT_NE(a, dumpMainFile(dir.filePath(QStringLiteral("c"))));
}

TEST(GenerateCommand, WritesIntoAnEmptyDataFolderButNeverOverAnEnteredSchool)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("school"));
    // init prepares an empty data folder, which generate may fill.
    ASSERT_EQ(runBench({QStringLiteral("init"), folder}), 0);
    const QStringList generate = {QStringLiteral("generate"), folder, QStringLiteral("--sections"), QStringLiteral("4")};
    ASSERT_EQ(runBench(generate), 0);
    const QString before = dumpMainFile(folder);

    QString err;
    // The second generate finds a school in the folder and must exit with 2, name the reason and
    // leave every table as it was.
    EXPECT_EQ(runBench(generate, nullptr, &err), 2);
    EXPECT_TRUE(err.contains(QStringLiteral("already holds a school"))) << err.toStdString();
    EXPECT_EQ(dumpMainFile(folder), before);
}

struct BadArguments {
    const char* name;
    // "UNDERFILE" is also replaced: by a path below the plain file, which cannot be a folder.
    QStringList args;       // "DIR" stands for a fresh folder, "FILE" for a plain file
};

void PrintTo(const BadArguments& b, std::ostream* os)
{
    *os << b.name;
}

class BadArgumentsTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(BadArgumentsTest, ExitWithTwoAndSayWhy)
{
    // An empty plain file is created first so "FILE" and "UNDERFILE" point at a real non-folder.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QStringList args;
    for (const QString& a : GetParam().args) {
        if (a == QLatin1String("DIR"))
            args << dir.filePath(QStringLiteral("school"));
        else if (a == QLatin1String("FILE"))
            args << file.fileName();
        else if (a == QLatin1String("UNDERFILE"))
            args << file.fileName() + QStringLiteral("/school");
        else
            args << a;
    }
    QString err;
    EXPECT_EQ(runBench(args, nullptr, &err), 2);
    EXPECT_FALSE(err.trimmed().isEmpty());
    // A refused run must not have created the main file inside the fresh "school" folder.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("school/") + FileName::Main)));
}

// Short names keep the argument lists below readable.
const QString G = QStringLiteral("generate");
const QString S = QStringLiteral("--sections");

// Each parameter's name becomes the test's name suffix, so the names must be unique and valid
// gtest identifiers.
INSTANTIATE_TEST_SUITE_P(
    Commands, BadArgumentsTest,
    ::testing::Values(BadArguments{"NoFolder", {G, S, QStringLiteral("3")}},
                      BadArguments{"NoSections", {G, QStringLiteral("DIR")}},
                      BadArguments{"SectionsNotANumber", {G, QStringLiteral("DIR"), S, QStringLiteral("three")}},
                      BadArguments{"NoSectionsValue", {G, QStringLiteral("DIR"), S}},
                      BadArguments{"ZeroSections", {G, QStringLiteral("DIR"), S, QStringLiteral("0")}},
                      BadArguments{"SevenDays", {G, QStringLiteral("DIR"), S, QStringLiteral("3"), QStringLiteral("--days"), QStringLiteral("7")}},
                      BadArguments{"ElevenPeriods", {G, QStringLiteral("DIR"), S, QStringLiteral("3"), QStringLiteral("--periods"), QStringLiteral("11")}},
                      BadArguments{"TightnessAboveOne", {G, QStringLiteral("DIR"), S, QStringLiteral("3"), QStringLiteral("--tightness"), QStringLiteral("1.5")}},
                      BadArguments{"TightnessNotANumber", {G, QStringLiteral("DIR"), S, QStringLiteral("3"), QStringLiteral("--tightness"), QStringLiteral("nan")}},
                      BadArguments{"NegativeSeed", {G, QStringLiteral("DIR"), S, QStringLiteral("3"), QStringLiteral("--seed"), QStringLiteral("-4")}},
                      BadArguments{"UnknownOption", {G, QStringLiteral("DIR"), S, QStringLiteral("3"), QStringLiteral("--colour")}},
                      BadArguments{"TwoFolders", {G, QStringLiteral("DIR"), QStringLiteral("FILE"), S, QStringLiteral("3")}},
                      BadArguments{"FolderIsAFile", {G, QStringLiteral("FILE"), S, QStringLiteral("3")}},
                      BadArguments{"FolderUnderAFile", {G, QStringLiteral("UNDERFILE"), S, QStringLiteral("3")}},
                      BadArguments{"MoreTeachersThan99", {G, QStringLiteral("DIR"), S, QStringLiteral("70")}},
                      BadArguments{"SampleWithoutFolder", {QStringLiteral("sample")}},
                      BadArguments{"SampleWithTwoFolders", {QStringLiteral("sample"), QStringLiteral("DIR"), QStringLiteral("DIR")}},
                      BadArguments{"SampleUnderAFile", {QStringLiteral("sample"), QStringLiteral("UNDERFILE")}}),
    [](const ::testing::TestParamInfo<BadArguments>& info) { return std::string(info.param.name); });

}  // namespace
