/*
 * Checks how TimetableHeader places the four header lines, the school name and the year within the
 * landscape body width, and checks the same header in a printed timetable. The first test builds
 * headers from fixed texts and checks that every text fits its box, stays inside the header, meets
 * no other box, and appears in order with empty texts dropped. The second test sets the shared
 * program values, prints a staged report through SchoolTableReport, and then restores the values.
 * It groups the header glyphs found in the PDF by their top and bottom and checks that no two
 * groups overlap.
 */
#include <QMap>
#include <gtest/gtest.h>

#include "common/pdftext.h"
#include "common/schoolfixture.h"
#include "common/screendriver.h"
#include "pdfoutput.h"
#include "print/painttext.h"
#include "print/printable.h"
#include "print/reportdocument.h"
#include "print/schooltablereport.h"
#include "print/timetableheader.h"
#include "store/programvalues.h"

namespace {

// These lengths are chosen so the school name and the second line cannot stand next to the other
// texts at full size.
const QString LongSchool = QStringLiteral("مدرسة الإمام عبد الرحمن بن ناصر السعدي الثانوية النموذجية للبنين بحي الروضة");
const QString LongLine = QStringLiteral("الإدارة العامة للتربية والتعليم بمنطقة الرياض - مكتب التعليم بشمال الرياض");
const QString VeryLongLine = LongLine + QStringLiteral(" - وحدة الإرشاد الطلابي والتوجيه التربوي والمهني للمرحلة الثانوية");
const QStringList ShortLines{QStringLiteral("المملكة العربية السعودية"), QStringLiteral("وزارة التعليم"),
                             QStringLiteral("منطقة الرياض"), QStringLiteral("مركز التوجيه")};

// The landscape page's body, where the timetables' header stands.
double headerWidth()
{
    // The header spans the landscape page width less one margin on each side.
    return ReportDocument(QString(), QPageLayout::Landscape).pageSize().width() - 2 * ReportDocument::Margin;
}

struct HeaderCase {
    const char* what;
    QStringList lines;
    QString school;
    QString year;
    bool schoolBeside;   // the school name beside the lines, not under them
};

TEST(TimetableHeader, NoTwoTextsMeetAndEachFitsItsBox)
{
    // The last field of each case says whether the school name should stand beside the header
    // lines (box top 0) or beneath them.
    const HeaderCase cases[] = {
        {"short texts", ShortLines, QStringLiteral("مدرسة النور"), QStringLiteral("1446 - 1447"), true},
        {"long school name and long L_2",
         {ShortLines[0], LongLine, ShortLines[2], ShortLines[3]}, LongSchool, QStringLiteral("1447"), false},
        {"a line over half the page", {VeryLongLine, QString(), QString(), QString()}, QStringLiteral("مدرسة النور"),
         QStringLiteral("1447"), false},
        {"no header lines", {QString(), QString(), QString(), QString()}, LongSchool + LongSchool, QString(), true},
        {"no school name", {ShortLines[0], LongLine, QString(), ShortLines[3]}, QString(), QStringLiteral("1447"), true},
    };
    const double width = headerWidth();
    for (const HeaderCase& c : cases) {
        const TimetableHeader header(c.lines, c.school, c.year, width);
        const QList<TimetableHeader::Text>& texts = header.texts();
        QStringList shown;
        for (int i = 0; i < texts.size(); ++i) {
            const TimetableHeader::Text& t = texts[i];
            shown << t.text;
            // A tolerance of 0.01 allows for floating-point rounding when a text is fitted exactly
            // to its box.
            EXPECT_LE(PaintText::width(t.font, t.text), t.box.width() + 0.01) << c.what << ": " << t.text.toStdString();
            EXPECT_GE(t.box.left(), 0) << c.what;
            EXPECT_LE(t.box.right(), width + 0.01) << c.what;
            EXPECT_LE(t.box.bottom(), header.height() + 0.01) << c.what;
            // Each box is compared with every earlier one, so every pair is checked once.
            for (int k = 0; k < i; ++k)
                EXPECT_FALSE(t.box.intersects(texts[k].box))
                    << c.what << ": " << t.text.toStdString() << " / " << texts[k].text.toStdString();
        }
        QStringList wanted;
        // The header lines come first, then the school name, then the year, and empty strings are
        // dropped from the expected order.
        for (const QString& s : c.lines + QStringList{c.school, c.year}) {
            if (!s.isEmpty())
                wanted << s;
        }
        EXPECT_EQ(shown, wanted) << c.what;
        if (!c.school.isEmpty()) {
            const TimetableHeader::Text& school = texts[int(wanted.indexOf(c.school))];
            // A school-name box with top 0 shares the first row with the lines, and any other top
            // means it was moved below them.
            EXPECT_EQ(school.box.top() == 0, c.schoolBeside) << c.what;
        }
    }
}

// The printed timetable carries the long school name and the long L_2 whole,
// under the report's Arabic title.
TEST(TimetableHeader, ThePrintedTimetableShowsTheLongLinesWhole)
{
    TestDataFolder folder;
    ProgramValues& v = programValues();
    // programValues() is shared by all tests, so the original values are copied here and put back
    // right after the report is shown.
    const ProgramValues saved = v;
    v.l1 = ShortLines[0];
    v.l2 = LongLine;
    v.l3 = ShortLines[2];
    v.l4 = ShortLines[3];
    v.schoolDesc = LongSchool;
    v.yearName = QStringLiteral("1447");
    const TimetableHeader header({v.l1, v.l2, v.l3, v.l4}, v.schoolDesc, v.yearName, headerWidth());
    QList<SchoolTableReport::StagedDay> days;
    for (const QString& day : {QStringLiteral("الأحد"), QStringLiteral("الاثنين")})
        days << SchoolTableReport::StagedDay{1, QStringLiteral("جدول المدرس :ـ  أحمد سالم"), day,
                                             QStringList(10, QStringLiteral("رياضيات")), QStringList(10, QString())};
    PdfOutput pdf;
    printOutput().show(*SchoolTableReport::report(days));
    v = saved;
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdfHas(pdf.text, LongSchool)) << pdf.text.toStdString();
    EXPECT_TRUE(pdfHas(pdf.text, LongLine)) << pdf.text.toStdString();
    EXPECT_EQ(pdf.lastTitle, QStringLiteral("طباعة جداول الفصول والمدرسين والانتظار"));
    EXPECT_EQ(pdf.fileTitle, pdf.lastTitle);

    // Each header text's glyphs share their top and bottom on the page. No
    // glyph of one header text lies over a glyph of another.
    QMap<QPair<int, int>, QList<QRectF>> lines;
    for (const PdfWord& glyph : pdfWords(pdf.lastPath)) {
        // Only glyphs on the first page that end within the margin plus the header height, with
        // one point to spare, count as header glyphs.
        if (glyph.page == 0 && glyph.box.bottom() <= ReportDocument::Margin + header.height() + 1)
            lines[{qRound(glyph.box.top() * 10), qRound(glyph.box.bottom() * 10)}] << glyph.box.adjusted(0.5, 0.5, -0.5, -0.5);
    }
    // Six groups are expected: the four header lines, the school name and the year.
    EXPECT_EQ(lines.size(), 6);
    const QList<QList<QRectF>> texts = lines.values();
    for (int a = 0; a < texts.size(); ++a) {
        for (int b = 0; b < a; ++b) {
            for (const QRectF& ga : texts[a]) {
                for (const QRectF& gb : texts[b])
                    ASSERT_FALSE(ga.intersects(gb)) << "header texts " << a << " and " << b << " meet at "
                                                    << ga.left() << "," << ga.top() << " / " << gb.left() << "," << gb.top();
            }
        }
    }
}

}  // namespace
