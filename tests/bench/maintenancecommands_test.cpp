/*
 * Runs the bench's maintenance commands (check, backup, restore, compact, renumber, construct,
 * print) against a sample school written by the bench itself into a temporary folder. One test
 * walks a backup and restore round trip and its refusals. A parameterized test first corrupts one
 * row of the main file with SQL, then expects construct to refuse with exit 2 and check to list
 * the same problem. The last test feeds values that are not numbers or not usable folders and
 * expects exit 2, a message and no output files.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/benchrun.h"
#include "common/datafolder.h"
#include "store/database.h"
#include "store/schema.h"

namespace {

// The sample school in a folder, written by the benchmark itself.
QString sampleIn(const QTemporaryDir& dir)
{
    // The helper reports a failed sample run through EXPECT and still returns the path.
    const QString folder = dir.filePath(QStringLiteral("school"));
    EXPECT_EQ(runBench({QStringLiteral("sample"), folder}), 0);
    return folder;
}

TEST(MaintenanceCommands, CheckBackupRestoreCompactRenumberOnTheSampleSchool)
{
    QTemporaryDir dir;
    const QString school = sampleIn(dir);
    QString out;
    QString err;
    ASSERT_EQ(runBench({QStringLiteral("check"), school}, &out), 0);
    EXPECT_TRUE(out.endsWith(QStringLiteral("انتهت العملية  بنجاح\n")));

    // The backup folder name holds a quote, semicolons and an SQL comment marker, so backup must
    // take the path as plain text.
    const QString backup = dir.filePath(QStringLiteral("a'; DROP TABLE x; -- نسخة"));
    ASSERT_TRUE(QDir().mkdir(backup));
    EXPECT_EQ(runBench({QStringLiteral("backup"), school, backup}), 0);
    // Backing up into a folder that already holds a backup is refused unless --overwrite is given.
    EXPECT_EQ(runBench({QStringLiteral("backup"), school, backup}, nullptr, &err), 2);
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(runBench({QStringLiteral("backup"), school, backup, QStringLiteral("--overwrite")}), 0);
    // The path leads back into the school folder through "..", and is refused with the
    // program-path message.
    EXPECT_EQ(runBench({QStringLiteral("backup"), school, school + QStringLiteral("/../school")}, nullptr, &err), 2);
    EXPECT_TRUE(err.contains(QStringLiteral("لايمكن النسخ للمسار الافتراضي للبرنامج")));

    EXPECT_EQ(runBench({QStringLiteral("restore"), school, backup}), 0);
    // Restoring keeps the replaced main file as a .MDBBak copy under SaveRestoreData.
    EXPECT_TRUE(QDir(school).exists(QStringLiteral("SaveRestoreData/TABLE_D.MDBBak")));
    // The temporary root holds no backup files, so restore refuses it.
    EXPECT_EQ(runBench({QStringLiteral("restore"), school, dir.path()}, nullptr, &err), 2);
    EXPECT_TRUE(err.contains(QStringLiteral("بعض الملفات أو كلها غير موجودة في المسار المحدد")));
    EXPECT_EQ(runBench({QStringLiteral("compact"), school}, &out), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("تم ضغط وإصلاح قاعدة البيانات بنجاح")));
    EXPECT_EQ(runBench({QStringLiteral("renumber"), school}), 0);
}

// Data no construction try can use: the run refuses it at once with a line
// naming it, and the data check lists it.
struct RefusedData {
    const char* name;
    // Each statement must change exactly one row, which the test asserts.
    const char* change;   // SQL run on the sample school's main file
    QString named;        // in the construction's refusal and in the check
};

// One case for each of three kinds of bad data: a class number with no row, a teacher removed
// while still assigned, and text in a numeric field.
const RefusedData Refused[] = {
    {"assignmentWithoutAClassRow",
     "UPDATE TEACHER_COURSE SET FASEL = 99 WHERE ID = (SELECT min(ID) FROM TEACHER_COURSE WHERE COURSE_NASAT = 0)",
     QStringLiteral("الفصل ( 99 ) المسندة للمدرس")},
    {"assignmentOfAGoneTeacher",
     "DELETE FROM TEACHERS WHERE TEACHER_NO = (SELECT min(TEACHER_NO) FROM TEACHER_COURSE)",
     QStringLiteral("مسندة لمدرس غير موجود رقم")},
    {"textInANumberField",
     "UPDATE YEARS SET FASEL_COUNT = 'x' WHERE YEAR_NO = (SELECT min(YEAR_NO) FROM YEARS WHERE IN_SCHOOL = -1)",
     QStringLiteral("القيمة ( x ) في الحقل ( FASEL_COUNT ) من الجدول ( YEARS )")},
};

class RefusedDataTest : public ::testing::TestWithParam<int> {};

TEST_P(RefusedDataTest, ConstructionRefusesAtOnceAndTheCheckListsIt)
{
    const RefusedData& c = Refused[GetParam()];
    QTemporaryDir dir;
    const QString school = sampleIn(dir);
    {
        Database db;
        ASSERT_FALSE(db.open(QDir(school).filePath(FileName::Main)).failed());
        int changed = 0;
        ASSERT_FALSE(db.exec(QString::fromUtf8(c.change), {}, &changed).failed());
        ASSERT_EQ(changed, 1);
    }
    QString err;
    // A time limit is passed so construct cannot run on if it fails to refuse at once.
    EXPECT_EQ(runBench({QStringLiteral("construct"), school, QStringLiteral("--max-seconds"), QStringLiteral("60")}, nullptr, &err),
              2);
    EXPECT_TRUE(err.contains(c.named)) << err.toStdString();
    EXPECT_TRUE(err.startsWith(QStringLiteral("construct: لا يمكن عمل الجدول لأن"))) << err.toStdString();
    QString out;
    ASSERT_EQ(runBench({QStringLiteral("check"), school}, &out), 0);
    EXPECT_TRUE(out.contains(c.named)) << out.toStdString();
}

// Parameters are indices into Refused, and each test is named after its entry.
INSTANTIATE_TEST_SUITE_P(Data, RefusedDataTest, ::testing::Range(0, int(std::size(Refused))),
                         [](const auto& info) { return std::string(Refused[info.param].name); });

// Arguments that name no sound value are refused with exit 2 and a reason;
// nothing is written.
TEST(MaintenanceCommands, ValuesThatAreNoNumbersOrNoFolderAreRefused)
{
    QTemporaryDir dir;
    const QString school = sampleIn(dir);
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // Two restores from the school folder itself, two non-finite time limits and a print with keys
    // that are not all non-negative numbers.
    const QStringList cases[] = {
        {QStringLiteral("restore"), school, school},
        {QStringLiteral("restore"), school, school + QStringLiteral("/.")},
        {QStringLiteral("construct"), school, QStringLiteral("--max-seconds"), QStringLiteral("nan")},
        {QStringLiteral("construct"), school, QStringLiteral("--max-seconds"), QStringLiteral("inf")},
        {QStringLiteral("print"), school, QStringLiteral("--pdf"), pdf, QStringLiteral("classes"), QStringLiteral("--keys"),
         QStringLiteral("abc,-1")},
    };
    for (const QStringList& args : cases) {
        QString err;
        EXPECT_EQ(runBench(args, nullptr, &err), 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(err.trimmed().isEmpty()) << args.join(QLatin1Char(' ')).toStdString();
    }
    // None of the refused runs may leave a PDF or a SaveRestoreData folder behind.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QDir(school).exists(QStringLiteral("SaveRestoreData")));
    QString err;
    // The exit code was already checked above; this run only inspects the message.
    runBench({QStringLiteral("restore"), school, school}, nullptr, &err);
    EXPECT_TRUE(err.contains(QStringLiteral("لايمكن الاسترجاع من المسار الافتراضي للبرنامج"))) << err.toStdString();
}

}  // namespace
