/*
 * Tests the entered-data check by building a sound school, making one change per case and matching
 * the lines checkEnteredData returns against lines that must and must not appear. SoundSchool
 * builds the baseline in a SchoolFile, and its check() runs the check and fails the test on a
 * database error. Each Case pairs a change with its expected present and absent lines, and the
 * parameterised Findings test runs every case by its index into Cases. Sound data gives exactly
 * six separator lines. Further tests cover findUnplaceableAssignments and the order in which
 * writeErrorList stores lines in the print file.
 */
#include <QDir>
#include <functional>
#include <gtest/gtest.h>

#include "check/entereddatacheck.h"
#include "check/unplaceableassignments.h"
#include "common/schoolfixture.h"
#include "core/days.h"
#include "store/schema.h"

namespace {

// Three teachers share a one-section grade of 5 × 6 periods, ten periods each:
// data without any finding.
struct SoundSchool {
    SchoolFile file;
    // Number returned by file.f.grade; coursesWithoutTeachers uses it to add a course to the same
    // grade.
    int grade = 0;
    // Numbers returned by file.f.teacher, indexed like courses and names, so a case can pick a
    // teacher by position (0 teaches the first course).
    int teachers[3] = {};

    SoundSchool()
    {
        // Five days of six periods make a 30-period week, exactly the 3 × 10 course periods added
        // below, so nothing is short or left over.
        file.f.school(5, 6);
        // The group row must exist: teacherInADeletedGroup shows that a teacher whose group number
        // has no row here is a finding.
        file.f.exec(QStringLiteral("INSERT INTO TEACHER_GROUP (TEACHER_GROUP_NO, TEACHER_GROUP_NAME, TEACHER_ORDER)"
                                   " VALUES (1, 'عام', 1)"));
        grade = file.f.grade(QStringLiteral("الأول"), 1, 6);
        const QString courses[] = {QStringLiteral("رياضيات"), QStringLiteral("علوم"), QStringLiteral("لغة")};
        const QString names[] = {QStringLiteral("أحمد"), QStringLiteral("باسم"), QStringLiteral("جميل")};
        for (int i = 0; i < 3; ++i) {
            file.f.course(grade, courses[i], 10);
            teachers[i] = file.f.teacher(names[i]);
            // Each teacher takes section 1 of the grade for one course, so every course has
            // exactly one teacher.
            file.f.assign(teachers[i], grade, 1, courses[i]);
        }
        // Must run after the assignments, because it only updates TEACHER_COURSE rows that already
        // exist.
        counts();
    }
    // TEACHER_COURSE.COURSE_COUNT as the assignment screens write it.
    void counts()
    {
        // Correlated subquery: each assignment row takes the count of the course with the same
        // year and name. A row with no matching course gets NULL. courseCountChanged edits
        // COURSE_IN_SCHOOL afterwards without calling this again, so the two counts differ (10
        // against 9).
        file.f.exec(QStringLiteral("UPDATE TEACHER_COURSE SET COURSE_COUNT = (SELECT C.COURSE_COUNT FROM COURSE_IN_SCHOOL C"
                                   " WHERE C.YEAR_NO = TEACHER_COURSE.YEAR AND C.COURSE_NAME = TEACHER_COURSE.COURSE)"));
    }
    QStringList check()
    {
        QStringList lines;
        // EXPECT rather than ASSERT, so a failing check still returns its lines and the caller's
        // comparisons still report.
        const DbError e = checkEnteredData(file.db, lines);
        EXPECT_FALSE(e.failed()) << e.text.toStdString();
        return lines;
    }
};

// n copies of the separator, the output of a check with nothing to report; separators(6) is the
// sound school's whole result.
QStringList separators(int n)
{
    return QStringList(n, checkSeparator());
}

TEST(EnteredDataCheck, SoundDataGivesSixSeparators)
{
    SoundSchool s;
    EXPECT_EQ(s.check(), separators(6));
    EXPECT_EQ(checkDoneText(), QStringLiteral("انتهت العملية  بنجاح"));
}

// One data variation. If present returns at least six separators, Findings compares it as the
// whole output; otherwise each line only has to appear.
struct Case {
    const char* name;
    std::function<void(SoundSchool&)> change;
    std::function<QStringList(SoundSchool&)> present;  // lines that must be there
    std::function<QStringList(SoundSchool&)> absent;   // lines that must not
};

// The per-slot line of the crowding check. For example, slotLine(1, 1, 24, 25, Must) is the day-1,
// period-1 line for 24 teachers and 25 sections, ending with the Must suffix.
QString slotLine(int day, int period, int teachers, int sections, const char* suffix)
{
    return dayNameOfNumber(day) + QStringLiteral("  الحصة  ") + QString::number(period) + QStringLiteral(" عدد المدرسين ")
        + QString::number(teachers) + QStringLiteral("  عدد الفصول ") + QString::number(sections) + QString::fromUtf8(suffix);
}

// One day of one period; a grade of `sections` sections and `teachers` teachers in it.
void crowdedSlot(SoundSchool& s, int sections, int teachers)
{
    // Drops the sound school so only the crowded grade exists. One day of one period makes every
    // lesson compete for the same single slot.
    s.file.f.clear();
    s.file.f.school(1, 1);
    const int g = s.file.f.grade(QStringLiteral("الثاني"), sections, 1);
    s.file.f.course(g, QStringLiteral("رياضيات"), 1);
    for (int i = 0; i < teachers; ++i)
        s.file.f.assign(s.file.f.teacher(QStringLiteral("م%1").arg(i)), g, 1 + i % sections, QStringLiteral("رياضيات"));
    s.counts();
}

// Suffixes of the slot lines. Per the cases below, Must is expected for 24 teachers on 25 sections
// and Better for 25/25 and 6/5, while 28/25 and 7/5 expect neither.
const char* Must = "  يجب تعديل شروط بعض المدرسين";
const char* Better = "  يفضل تعديل شروط بعض المدرسين";

const Case Cases[] = {
    {"gradeWithoutCourses",
     [](SoundSchool& s) { s.file.f.grade(QStringLiteral("الثالث"), 0, 6); },
     [](SoundSchool&) { return separators(6); }, [](SoundSchool&) { return QStringList(); }},
    {"onlyFindingOne",
     [](SoundSchool& s) {
         // The teacher's load drops to 5 and only slots 1..3 stay open. The case expects finding
         // (1) but not the load-over line with 10 / 5.
         s.file.f.exec(QStringLiteral("UPDATE TEACHERS SET TEACHER_ALL_COURSE = 5 WHERE TEACHER_NO = ?"), {s.teachers[0]});
         for (int slot = 1; slot <= 60; ++slot)
             s.file.f.teacherSlot(s.teachers[0], slot, slot <= 3);
     },
     [](SoundSchool&) {
         return QStringList{QStringLiteral("عدد حصص المدرس  ( أحمد  ) أقل من عدد حصص المواد المدخلة له خطأ رقم  (1) ( شروط المدرس ) ينصح تعديله")};
     },
     [](SoundSchool&) {
         return QStringList{QStringLiteral("عدد الحصص المدخلة للمدرس  ( أحمد  ) أكبر من نصابه يرجى تعديله  10 / 5")};
     }},
    {"sevenFreePeriodsUnderThreeInARowGiveSix",
     [](SoundSchool& s) {
         // One day of seven periods and a single seven-period course. With three in a row as the
         // limit the case name gives, 3 + break + 3 allows six lessons, so the seventh yields
         // finding (2); the next case shows that six fit.
         s.file.f.clear();
         s.file.f.school(1, 7);
         const int g = s.file.f.grade(QStringLiteral("الثاني"), 1, 7);
         s.file.f.course(g, QStringLiteral("رياضيات"), 7);
         s.file.f.assign(s.file.f.teacher(QStringLiteral("أحمد"), 7, 3), g, 1, QStringLiteral("رياضيات"));
         s.counts();
     },
     [](SoundSchool&) {
         return QStringList{QStringLiteral("عدد حصص المدرس  ( أحمد  ) أقل من عدد حصص المواد المدخلة له خطأ رقم  (2) (شروط المدرس مع التعاقب الأعظمي) ينصح تعديله")};
     },
     [](SoundSchool&) { return QStringList(); }},
    {"sixPeriodsFitUnderThreeInARow",
     [](SoundSchool& s) {
         s.file.f.clear();
         s.file.f.school(1, 7);
         const int g = s.file.f.grade(QStringLiteral("الثاني"), 1, 7);
         s.file.f.course(g, QStringLiteral("رياضيات"), 6);
         s.file.f.assign(s.file.f.teacher(QStringLiteral("أحمد"), 7, 3), g, 1, QStringLiteral("رياضيات"));
         s.counts();
     },
     [](SoundSchool&) { return QStringList(); },
     [](SoundSchool&) {
         return QStringList{QStringLiteral("عدد حصص المدرس  ( أحمد  ) أقل من عدد حصص المواد المدخلة له خطأ رقم  (2) (شروط المدرس مع التعاقب الأعظمي) ينصح تعديله")};
     }},
    {"twentyFiveSectionsTwentyFourTeachers", [](SoundSchool& s) { crowdedSlot(s, 25, 24); },
     [](SoundSchool&) { return QStringList{slotLine(1, 1, 24, 25, Must)}; }, [](SoundSchool&) { return QStringList(); }},
    {"twentyFiveSectionsTwentyFiveTeachers", [](SoundSchool& s) { crowdedSlot(s, 25, 25); },
     [](SoundSchool&) { return QStringList{slotLine(1, 1, 25, 25, Better)}; }, [](SoundSchool&) { return QStringList(); }},
    {"twentyFiveSectionsTwentyEightTeachers", [](SoundSchool& s) { crowdedSlot(s, 25, 28); },
     [](SoundSchool&) { return QStringList(); },
     [](SoundSchool&) { return QStringList{slotLine(1, 1, 28, 25, ""), slotLine(1, 1, 28, 25, Better)}; }},
    {"fiveSectionsSixTeachers", [](SoundSchool& s) { crowdedSlot(s, 5, 6); },
     [](SoundSchool&) { return QStringList{slotLine(1, 1, 6, 5, Better)}; }, [](SoundSchool&) { return QStringList(); }},
    {"fiveSectionsSevenTeachers", [](SoundSchool& s) { crowdedSlot(s, 5, 7); },
     [](SoundSchool&) { return QStringList(); }, [](SoundSchool&) { return QStringList{slotLine(1, 1, 7, 5, Better)}; }},
    {"courseCountChanged",
     [](SoundSchool& s) { s.file.f.exec(QStringLiteral("UPDATE COURSE_IN_SCHOOL SET COURSE_COUNT = 9 WHERE COURSE_NAME = 'علوم'")); },
     [](SoundSchool&) {
         return QStringList{
             QStringLiteral("المدرس  ( باسم ) للمادة ( علوم ) للمرحلة ( الأول ) الفصل ( 1 ) يرجى إلغاء اسنادها وإعادته من جديد لتغير عدد الحصص"),
             QStringLiteral("عدد حصص المرحلة  ( الأو  ) أكبر من عدد حصص المواد المدخلة لها")};
     },
     [](SoundSchool&) { return QStringList(); }},
    {"moreCoursePeriodsThanTheWeek",
     [](SoundSchool& s) { s.file.f.exec(QStringLiteral("UPDATE YEARS SET DAY_5 = 5")); },
     [](SoundSchool&) { return QStringList{QStringLiteral("عدد حصص المرحلة  ( الأو  )  أصغر من عدد حصص المواد المدخلة لها")}; },
     [](SoundSchool&) { return QStringList(); }},
    {"coursesWithoutTeachers",
     [](SoundSchool& s) {
         // Removing the third teacher's assignment leaves the language course unassigned in
         // section 1. The added zero-period course is reported once for the grade, with no
         // section, plus a line about its 0 periods.
         s.file.f.exec(QStringLiteral("DELETE FROM TEACHER_COURSE WHERE TEACHER_NO = ?"), {s.teachers[2]});
         s.file.f.course(s.grade, QStringLiteral("رسم"), 0, true);
     },
     [](SoundSchool&) {
         return QStringList{QStringLiteral("المادة  ( لغة ) للمرحلة ( الأو ) الفصل ( 1 ) لم يتم اسنادها الى أي مدرس"),
                            QStringLiteral("المادة  ( رسم ) للمرحلة ( الأو ) لم يتم اسنادها الى أي مدرس"),
                            QStringLiteral(" لابد أن تكون حصص النشاط (رسم(0) للمرحلةالأو) يساوي الحصص للمادة في تفضيلات مادة ( هنا 30)")};
     },
     [](SoundSchool&) { return QStringList(); }},
    {"crowdedTeachers",
     [](SoundSchool& s) { s.file.f.exec(QStringLiteral("UPDATE TEACHER_COURSE SET COURSE_COUNT = 26 WHERE TEACHER_NO = ?"), {s.teachers[0]}); },
     [](SoundSchool&) { return QStringList{QStringLiteral("هناك ضغط ( 25 ) كبير على بعض المدرسين ( 1 ) سيحاول البرنامج عمل الجدول")}; },
     [](SoundSchool&) { return QStringList(); }},
    {"noGrades", [](SoundSchool& s) { s.file.f.clear(); }, [](SoundSchool&) { return separators(6); },
     [](SoundSchool&) { return QStringList(); }},
    {"teacherInADeletedGroup",
     [](SoundSchool& s) { s.file.f.exec(QStringLiteral("UPDATE TEACHERS SET TEACHER_GROUP_NO = 9 WHERE TEACHER_NO = ?"), {s.teachers[1]}); },
     [](SoundSchool&) {
         // Seven separators make this a whole-list comparison: the finding must come right after a
         // seventh separator, and nothing else may appear.
         return separators(7) << QStringLiteral("المدرس  ( باسم ) مسجل في مجموعة غير موجودة يرجى تعديل مجموعته");
     },
     [](SoundSchool&) { return QStringList(); }},
    {"sectionOutsideTheGrade",
     [](SoundSchool& s) { s.file.f.exec(QStringLiteral("UPDATE TEACHER_COURSE SET FASEL = 2 WHERE TEACHER_NO = ?"), {s.teachers[2]}); },
     [](SoundSchool&) {
         return QStringList{checkSeparator(),
                            QStringLiteral("المادة  ( لغة ) للمرحلة ( الأو ) الفصل ( 2 ) المسندة للمدرس ( جميل ) لا يمكن وضعها في الجدول")};
     },
     [](SoundSchool&) { return QStringList(); }},
    {"assignmentOfAGoneTeacher",
     [](SoundSchool& s) { s.file.f.exec(QStringLiteral("DELETE FROM TEACHERS WHERE TEACHER_NO = ?"), {s.teachers[2]}); },
     [](SoundSchool& s) {
         return QStringList{checkSeparator(),
                            QStringLiteral("المادة  ( لغة ) للمرحلة ( الأو ) الفصل ( 1 ) مسندة لمدرس غير موجود رقم ( %1 )"
                                           " يرجى اسنادها لمدرس آخر أو تشغيل فحص توافق البيانات لحذفها")
                                .arg(s.teachers[2])};
     },
     [](SoundSchool&) { return QStringList(); }},
    {"textInANumberField",
     [](SoundSchool& s) { s.file.f.exec(QStringLiteral("UPDATE YEARS SET FASEL_COUNT = 'x'")); },
     [](SoundSchool&) {
         return QStringList{checkSeparator(),
                            QStringLiteral("القيمة ( x ) في الحقل ( FASEL_COUNT ) من الجدول ( YEARS ) للسجل ( الأول )"
                                           " ليست رقما صحيحا يرجى تصحيحها")};
     },
     [](SoundSchool&) { return QStringList(); }},
    {"gradeOutOfTheSchool",
     [](SoundSchool& s) { s.file.f.exec(QStringLiteral("UPDATE YEARS SET IN_SCHOOL = 0")); },
     [](SoundSchool&) {
         return QStringList{QStringLiteral("المادة  ( رياضيات ) للمرحلة ( الأو ) الفصل ( 1 ) المسندة للمدرس ( أحمد ) لا يمكن وضعها في الجدول")};
     },
     [](SoundSchool&) { return QStringList(); }},
};

class CheckCases : public ::testing::TestWithParam<int> {};

TEST_P(CheckCases, Findings)
{
    // The test parameter is an index into Cases.
    const Case& c = Cases[GetParam()];
    SoundSchool s;
    c.change(s);
    const QStringList lines = s.check();
    const QStringList present = c.present(s);
    // Six separators separate the full-list expectations (noGrades, gradeWithoutCourses,
    // teacherInADeletedGroup) from expectations of single lines among others.
    if (present.count(checkSeparator()) >= 6) {
        // A whole list: exactly these lines.
        EXPECT_EQ(lines, present) << lines.join(QLatin1Char('\n')).toStdString();
    } else {
        for (const QString& line : present)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\nin\n" << lines.join(QLatin1Char('\n')).toStdString();
    }
    for (const QString& line : c.absent(s))
        EXPECT_FALSE(lines.contains(line)) << line.toStdString();
    // Findings of ours stand under one separator after check 8, only when there are any.
    EXPECT_LE(lines.count(checkSeparator()), 7);
}

// Covers every index of Cases. The name generator uses Case::name, so names must be unique valid
// test names.
INSTANTIATE_TEST_SUITE_P(Data, CheckCases, ::testing::Range(0, int(std::size(Cases))),
                         [](const auto& info) { return std::string(Cases[info.param].name); });

TEST(UnplaceableAssignments, FindsTheRowsWithoutAClassRow)
{
    SoundSchool s;
    QList<UnplaceableAssignment> found;
    ASSERT_FALSE(findUnplaceableAssignments(s.file.db, found).failed());
    EXPECT_TRUE(found.isEmpty());
    // Sections 0 and 2 both lack a class row in a one-section grade. The assertions below also
    // rely on teacher 0's row coming first.
    s.file.f.exec(QStringLiteral("UPDATE TEACHER_COURSE SET FASEL = 0 WHERE TEACHER_NO = ?"), {s.teachers[0]});
    s.file.f.exec(QStringLiteral("UPDATE TEACHER_COURSE SET FASEL = 2 WHERE TEACHER_NO = ?"), {s.teachers[1]});
    ASSERT_FALSE(findUnplaceableAssignments(s.file.db, found).failed());
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].section, 0);
    EXPECT_EQ(found[0].teacherNo, s.teachers[0]);
    EXPECT_EQ(found[1].section, 2);
}

TEST(EnteredDataCheck, PrintListIsWrittenInOrder)
{
    SoundSchool s;
    Database print;
    ASSERT_FALSE(print.open(s.file.folder.file(FileName::Print)).failed());
    // "ب" before "أ" is not alphabetical, so reading back by rowid shows that insertion order is
    // kept, separator included.
    const QStringList lines{QStringLiteral("ب"), QStringLiteral("أ"), checkSeparator()};
    ASSERT_FALSE(writeErrorList(print, lines).failed());
    QList<QVariantList> rows;
    ASSERT_FALSE(print.select(QStringLiteral("SELECT ERROR FROM ERROR_MSG ORDER BY rowid"), {}, rows).failed());
    QStringList stored;
    for (const QVariantList& r : rows)
        stored << r[0].toString();
    EXPECT_EQ(stored, lines);
}

}  // namespace
