#include <gtest/gtest.h>

#include "common/pdftext.h"
#include "common/schoolfixture.h"
#include "common/screendriver.h"
#include "pdfoutput.h"
#include "print/datareports.h"
#include "print/reportdocument.h"
#include "store/datafiles.h"

namespace {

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
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("الصف الأول لا يوجد مدرس للمادة %1").arg(i);
    writeErrors(lines);
    PdfOutput pdf;
    ASSERT_FALSE(showErrorReport().failed());
    ASSERT_GE(pdf.pages, 3);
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

}  // namespace

namespace {

TEST(DataReports, AGroupHeaderIsNeverLeftAloneAtAPageFoot)
{
    QList<QVariantList> rows;
    for (int t = 0; t < 30; ++t) {
        for (int a = 0; a < 1 + t % 4; ++a)
            rows << QVariantList{QStringLiteral("مدرس %1").arg(t), 24, QStringLiteral("علوم"), QStringLiteral("الأول"),
                                 QStringLiteral("أول"), 4};
    }
    const std::unique_ptr<ReportDocument> report = DataReports::teacherReport(rows);
    ASSERT_GT(report->pageCount(), 1);
    // Bands per group: header, captions, details, footer. A page never ends in a header.
    for (const QList<int>& page : report->pages()) {
        const int last = page.last();
        int band = 0;
        for (int t = 0; t < 30; ++t) {
            const int details = 1 + t % 4;
            EXPECT_FALSE(last == band || last == band + 1) << "page ends after the header of group " << t;
            band += 3 + details;
        }
    }
}

}  // namespace
