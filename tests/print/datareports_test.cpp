/*
 * Tests the data reports: the error list, the teacher report and the section report. Each is shown
 * through PdfOutput and read back as text, and the rows of the report queries are also checked
 * directly. writeErrors replaces the ERROR_MSG rows in the print data file before the error report
 * is shown. ReportSchool is a school shared by two tests, and the last test builds a teacher
 * report from rows alone to check where its pages break.
 */
#include <gtest/gtest.h>

#include "common/pdftext.h"
#include "common/schoolfixture.h"
#include "common/screendriver.h"
#include "pdfoutput.h"
#include "print/datareports.h"
#include "print/reportdocument.h"
#include "store/datafiles.h"

namespace {

// Empties ERROR_MSG first so only the given lines are listed; as the helper returns void, a failed
// open ends the helper but not the calling test.
void writeErrors(const QStringList& lines)
{
    Database print;
    ASSERT_FALSE(openDataFile(print, FileName::Print).failed());
    run(print, QStringLiteral("DELETE FROM ERROR_MSG"));
    for (const QString& l : lines)
        run(print, QStringLiteral("INSERT INTO ERROR_MSG (ERROR) VALUES (?)"), {l});
}

TEST(DataReports, EmptyErrorListPrintsOnePageWithItsHeaders)
{
    TestDataFolder folder;
    writeErrors({});
    // PdfOutput takes over print output while it lives, so it must exist before the report is
    // shown.
    PdfOutput pdf;
    ASSERT_FALSE(showErrorReport().failed());
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdfHas(pdf.text, QStringLiteral("الأخطاء المدخلة من قبل المستخدم"))) << pdf.text.toStdString();
    EXPECT_TRUE(pdfHas(pdf.text, QStringLiteral("صفحة رقم 1 من 1"))) << pdf.text.toStdString();
}

TEST(DataReports, ManyLinesCarryThePageNumberOnEveryPage)
{
    TestDataFolder folder;
    QStringList lines;
    // 120 error lines, enough to need at least three pages.
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("الصف الأول لا يوجد مدرس للمادة %1").arg(i);
    writeErrors(lines);
    PdfOutput pdf;
    ASSERT_FALSE(showErrorReport().failed());
    ASSERT_GE(pdf.pages, 3);
    // The extracted text separates pages with form feeds, so page p is element p - 1.
    const QStringList pages = pdf.text.split(QLatin1Char('\f'));
    for (int p = 1; p <= pdf.pages; ++p) {
        EXPECT_TRUE(pdfHas(pages[p - 1], QStringLiteral("صفحة رقم %1 من %2").arg(p).arg(pdf.pages)))
            << p << pages[p - 1].toStdString();
    }
    EXPECT_TRUE(pdfHas(pdf.text, QStringLiteral("للمادة 120")));
}

TEST(DataReports, ATeacherWithTwoAssignmentsGetsOneGroupWithItsSum)
{
    SchoolFile s;
    const int y = s.f.grade(QStringLiteral("الأول"), 2, 6);
    const int t = s.f.teacher(QStringLiteral("أحمد سالم"));
    s.f.course(y, QStringLiteral("رياضيات"), 5);
    s.f.course(y, QStringLiteral("علوم"), 3);
    s.f.assign(t, y, 1, QStringLiteral("رياضيات"));
    s.f.assign(t, y, 2, QStringLiteral("علوم"));
    PdfOutput pdf;
    ASSERT_FALSE(showTeacherReport().failed());
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_EQ(pdfCount(pdf.text, QStringLiteral("أحمد سالم")), 1) << pdf.text.toStdString();
    EXPECT_TRUE(pdfHas(pdf.text, QStringLiteral("النصاب المأخوذ فعليا"))) << pdf.text.toStdString();
    // 5 + 3 from the grade's weekly counts (the assignments' own counts are 0).
    EXPECT_TRUE(pdfLines(pdf.text).contains(QStringLiteral("8"))) << pdf.text.toStdString();
}

// A grade of two sections with 5 + 2 periods a week: mathematics taught in
// each section, an activity of 2 periods supervised by two teachers, and a
// third teacher without any assignment.
struct ReportSchool {
    // One grade, three teachers, two Math assignments and one activity shared by two teachers.
    ReportSchool()
    {
        const int y = s.f.grade(QStringLiteral("الأول"), 2, 6);
        const int ahmad = s.f.teacher(QStringLiteral("أحمد سالم"));
        const int khalid = s.f.teacher(QStringLiteral("خالد فهد"));
        s.f.teacher(QStringLiteral("سعيد ناصر"));
        s.f.course(y, QStringLiteral("رياضيات"), 5);
        s.f.course(y, QStringLiteral("نشاط رياضي"), 2, true);
        s.f.assign(ahmad, y, 1, QStringLiteral("رياضيات"));
        s.f.assign(khalid, y, 2, QStringLiteral("رياضيات"));
        // Section 0 puts the activity on both sections, so it appears under each of them.
        s.f.assign(ahmad, y, 0, QStringLiteral("نشاط رياضي"), true);
        s.f.assign(khalid, y, 0, QStringLiteral("نشاط رياضي"), true);
    }
    SchoolFile s;
};

TEST(DataReports, EachSectionListsItsGradesActivitiesOnceAndAddsUpItsWeek)
{
    ReportSchool t;
    const QString grade = QStringLiteral("الأول").left(4);   // the fixture's short name
    const QString both = QStringLiteral("أحمد سالم، خالد فهد");
    // The activity gets one row per section with both teachers joined in one field, not one row
    // per teacher.
    const QList<QVariantList> expected{
        {grade + QStringLiteral(" / 1"), QStringLiteral("رياضيات"), 5, QStringLiteral("أحمد سالم")},
        {grade + QStringLiteral(" / 1"), QStringLiteral("نشاط رياضي"), 2, both},
        {grade + QStringLiteral(" / 2"), QStringLiteral("رياضيات"), 5, QStringLiteral("خالد فهد")},
        {grade + QStringLiteral(" / 2"), QStringLiteral("نشاط رياضي"), 2, both},
    };
    EXPECT_EQ(rowsOf(t.s.db, QStringLiteral("SELECT Expr1, COURSE, COURSE_COUNT, TEACHER_NAME FROM FASEL_REPORT")),
              expected);
    PdfOutput pdf;
    ASSERT_FALSE(showFaselReport().failed());
    // Both sections total 7 under "الإجمالي"; no group of its own for the activity.
    EXPECT_EQ(pdfLines(pdf.text).count(QStringLiteral("7")), 2) << pdf.text.toStdString();
    EXPECT_EQ(pdfCount(pdf.text, QStringLiteral("الإجمالي")), 2) << pdf.text.toStdString();
}

TEST(DataReports, TeachersWithoutAssignmentsAreListedWithNothingTaken)
{
    ReportSchool t;
    // The third teacher has no assignment, so his only report row has a null course.
    const QList<QVariantList> rows =
        rowsOf(t.s.db, QStringLiteral("SELECT TEACHER_NAME FROM TEACHER_REPORT WHERE COURSE IS NULL"));
    EXPECT_EQ(rows, (QList<QVariantList>{{QStringLiteral("سعيد ناصر")}}));
    PdfOutput pdf;
    ASSERT_FALSE(showTeacherReport().failed());
    EXPECT_TRUE(pdfHas(pdf.text, QStringLiteral("سعيد ناصر"))) << pdf.text.toStdString();
    // One caption per teacher, three in all, the third teacher included.
    EXPECT_EQ(pdfCount(pdf.text, QStringLiteral("النصاب المأخوذ فعليا")), 3) << pdf.text.toStdString();
    // Ahmad and Khalid take 5 + 2 each, Saeed nothing.
    EXPECT_EQ(pdfLines(pdf.text).count(QStringLiteral("7")), 2) << pdf.text.toStdString();
    EXPECT_EQ(pdfLines(pdf.text).count(QStringLiteral("0")), 1) << pdf.text.toStdString();
}

}  // namespace

namespace {

TEST(DataReports, AGroupHeaderIsNeverLeftAloneAtAPageFoot)
{
    QList<QVariantList> rows;
    // 30 teachers; teacher t gets 1 + t % 4 rows, so group sizes cycle through 1, 2, 3 and 4.
    for (int t = 0; t < 30; ++t) {
        for (int a = 0; a < 1 + t % 4; ++a)
            rows << QVariantList{QStringLiteral("مدرس %1").arg(t), 24, QStringLiteral("علوم"), QStringLiteral("الأول"),
                                 QStringLiteral("أول"), 4};
    }
    const std::unique_ptr<ReportDocument> report = DataReports::teacherReport(rows);
    ASSERT_GT(report->pageCount(), 1);
    // Bands per group: header, captions, details, footer. A page never ends in a header.
    for (const QList<int>& page : report->pages()) {
        // Index of the last band on this page.
        const int last = page.last();
        // Group t starts at band and takes 3 + details bands; for t = 0 that is 4 bands, so group
        // 1 starts at 4. A page ending at band or band + 1 would leave a header or its captions
        // without details.
        int band = 0;
        for (int t = 0; t < 30; ++t) {
            const int details = 1 + t % 4;
            EXPECT_FALSE(last == band || last == band + 1) << "page ends after the header of group " << t;
            band += 3 + details;
        }
    }
}

}  // namespace
