/*
 * Builds the staged-timetables report. readStaged reads every row of TABLE_PRINT from the staging
 * database in iD order. report lays those rows out as bands of a landscape ReportDocument, and
 * build ties the two together for showSchoolTableReport, which hands the result to printOutput().
 * A run of consecutive rows with the same TEACHER_ID forms one timetable: a title band with the
 * name and ten period headings, one band per day row, then the principal's signature band.
 * cellRects splits every band's width the same way, so the heading columns line up with the day
 * rows.
 */
#include "print/schooltablereport.h"

#include <QPainter>

#include "print/painttext.h"
#include "print/printfont.h"
#include "print/printoutput.h"
#include "print/reportdocument.h"
#include "print/timetableheader.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

namespace SchoolTableReport {

namespace {

// Ten periods a day: readStaged reads TE_1 … TE_10 and C_1 … C_10, and cellRects makes one column
// per period.
constexpr int Periods = 10;
constexpr double DayWidth = 66;
constexpr double LineHeight = 15;

// Index 0 is the day cell at the band's right edge; index k is period k, and the periods run
// leftward in equal widths. Example: a band 726 wide gives periodWidth (726 - 66) / 10 = 66, and
// period 1 sits just left of the day cell.
QList<QRectF> cellRects(const QRectF& band)
{
    QList<QRectF> rects;
    const double periodWidth = (band.width() - DayWidth) / Periods;
    rects << QRectF(band.right() - DayWidth, band.top(), DayWidth, band.height());
    for (int p = 0; p < Periods; ++p)
        rects << QRectF(band.right() - DayWidth - (p + 1) * periodWidth, band.top(), periodWidth, band.height());
    return rects;
}

}  // namespace

DbError readStaged(Database& print, QList<StagedDay>& out)
{
    // The key columns come first, then TE_1 … TE_10, then C_1 … C_10, so in each row TE_p sits at
    // index 2 + p and C_p sits at index 12 + p.
    QString columns = QStringLiteral("TEACHER_ID, Name, DAY_NAME");
    for (const char* prefix : {"TE_", "C_"}) {
        for (int p = 1; p <= Periods; ++p)
            columns += QStringLiteral(", ") + QLatin1String(prefix) + QString::number(p);
    }
    QList<QVariantList> rows;
    // Ordering by iD keeps the rows in staging order. report groups timetables by runs of equal
    // TEACHER_ID, so the rows of one timetable must be adjacent.
    if (DbError e = print.select(QStringLiteral("SELECT %1 FROM TABLE_PRINT ORDER BY iD").arg(columns), {}, rows); e)
        return e;
    for (const QVariantList& r : rows) {
        // A NULL cell's toString() is an empty string, so te and c each end up with exactly ten
        // entries.
        StagedDay d{r[0].toLongLong(), r[1].toString(), r[2].toString(), {}, {}};
        for (int p = 0; p < Periods; ++p) {
            d.te << r[3 + p].toString();
            d.c << r[3 + Periods + p].toString();
        }
        out << d;
    }
    return {};
}

QString caption()
{
    return QStringLiteral("طباعة جداول الفصول والمدرسين والانتظار");
}

std::unique_ptr<ReportDocument> report(const QList<StagedDay>& days)
{
    auto doc = std::make_unique<ReportDocument>(caption(), QPageLayout::Landscape);
    const ProgramValues& v = programValues();
    // The header is as wide as the page less ReportDocument::Margin on both sides, and it centres
    // the school and year texts within that width.
    const TimetableHeader header({v.l1, v.l2, v.l3, v.l4}, v.schoolDesc, v.yearName,
                                 doc->pageSize().width() - 2 * ReportDocument::Margin);
    // The band is the header's own height plus 6. The header is copied into the painter lambda, so
    // the lambda does not refer to this local.
    doc->setPageHeader(header.height() + 6,
                       [header](QPainter& p, const QRectF& r) { header.paint(p, r.topLeft()); });
    const QString principal = programValues().schoolManeger;
    int i = 0;
    // Each pass of the outer loop starts one timetable, and the inner loop advances i past all of
    // that timetable's rows. Every pass consumes at least one row, so the loop ends.
    while (i < days.size()) {
        const qint64 timetable = days[i].timetable;
        const QString name = days[i].name;
        // The title band is 46 high: the name fills the top 24, then a 20-high strip of headings
        // starts at r.top() + 26. The heading loop starts at k = 1 because rects[0] is the day
        // column, which is drawn as an empty box.
        doc->addBand({46, [name](QPainter& p, const QRectF& r) {
                          p.setFont(PrintFont::font(14, true));
                          PaintText::draw(p, QRectF(r.left(), r.top(), r.width(), 24), name, Qt::AlignCenter);
                          const QList<QRectF> rects = cellRects(QRectF(r.left(), r.top() + 26, r.width(), 20));
                          p.setFont(PrintFont::font(ReportDocument::TextSize, true));
                          for (int k = 1; k < rects.size(); ++k) {
                              p.drawRect(rects[k]);
                              PaintText::draw(p, rects[k], QStringLiteral("الحصة %1").arg(k), Qt::AlignCenter);
                          }
                          p.drawRect(rects[0]);
                      },
                      i > 0, true});
        for (; i < days.size() && days[i].timetable == timetable; ++i) {
            // The day is captured by value, so the band's lambda does not point into days.
            const StagedDay d = days[i];
            doc->addBand({2 * LineHeight + 10, [d](QPainter& p, const QRectF& r) {
                              const QList<QRectF> rects = cellRects(r);
                              for (const QRectF& c : rects)
                                  p.drawRect(c);
                              p.setFont(PrintFont::font(ReportDocument::TextSize + 1, true));
                              PaintText::draw(p, rects[0], d.dayName, Qt::AlignCenter);
                              for (int k = 0; k < Periods; ++k) {
                                  // Each period cell is inset by 2 and 3 and split at its centre:
                                  // the bold TE text goes in the top half and the C text, one size
                                  // smaller, in the bottom half.
                                  const QRectF c = rects[k + 1].adjusted(2, 3, -2, -3);
                                  p.setFont(PrintFont::font(ReportDocument::TextSize, true));
                                  PaintText::fit(p, QRectF(c.left(), c.top(), c.width(), c.height() / 2),
                                                 d.te[k].trimmed(), 6);
                                  p.setFont(PrintFont::font(ReportDocument::TextSize - 1));
                                  PaintText::fit(p, QRectF(c.left(), c.center().y(), c.width(), c.height() / 2),
                                                 d.c[k].trimmed(), 6);
                              }
                          }});
        }
        // This band closes each timetable: a rule 6 below its top, then the approval caption with
        // the principal's name under it, in a 220-wide box near the left edge.
        doc->addBand({40, [principal](QPainter& p, const QRectF& r) {
                          p.drawLine(QPointF(r.left(), r.top() + 6), QPointF(r.right(), r.top() + 6));
                          p.setFont(PrintFont::font(ReportDocument::TextSize + 1, true));
                          const QRectF line(r.left() + 20, r.top() + 12, 220, LineHeight + 4);
                          PaintText::draw(p, line, QStringLiteral("يعتمد مدير المدرسة"), Qt::AlignCenter);
                          PaintText::draw(p, line.translated(0, LineHeight + 2), principal, Qt::AlignCenter);
                      }});
    }
    return doc;
}

DbError build(std::unique_ptr<ReportDocument>& out)
{
    Database print;
    // If opening or reading the staging file fails, the error is returned and out is left
    // untouched.
    if (DbError e = openDataFile(print, FileName::Print); e)
        return e;
    QList<StagedDay> days;
    if (DbError e = readStaged(print, days); e)
        return e;
    out = report(days);
    return {};
}

}  // namespace SchoolTableReport

// If building fails, the error goes back to the caller and no report is shown.
DbError showSchoolTableReport()
{
    std::unique_ptr<ReportDocument> doc;
    if (DbError e = SchoolTableReport::build(doc); e)
        return e;
    printOutput().show(*doc);
    return {};
}
