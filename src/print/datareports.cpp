/*
 * Builds the three data-check reports as ReportDocument bands and shows them. build() picks the
 * report by its name and opens the print data file for the error list or the main file for the two
 * grouped reports. It then reads the rows and hands them to errorReport, teacherReport or
 * faselReport. The grouped ones go through addGroups, which turns runs of rows with equal key
 * columns into header, caption, detail and sum bands. Each band's paint lambda keeps copies of its
 * texts and numbers, and showReport passes the finished document to printOutput().
 */
#include "print/datareports.h"

#include <QPainter>

#include "print/painttext.h"
#include "print/printfont.h"
#include "print/printoutput.h"
#include "print/reportdocument.h"
#include "store/database.h"
#include "store/datafiles.h"

namespace DataReports {

namespace {

// Height of one detail band; the caption, header and footer bands add to it.
constexpr double LineHeight = 16;

// Pairs each column rect with its text and stops at the shorter list; each text is right-aligned,
// inset 2 px and shrunk down to 7 px before it is elided.
void drawRow(QPainter& p, const QRectF& band, const QList<ReportColumn>& columns, const QStringList& texts)
{
    const QList<QRectF> rects = columnRects(band, columns);
    for (int i = 0; i < rects.size() && i < texts.size(); ++i)
        PaintText::fit(p, rects[i].adjusted(2, 0, -2, 0), texts[i], 7, Qt::AlignRight | Qt::AlignVCenter);
}

// A bold caption line, two units taller than a detail line, with a rule under it.
ReportBand captionBand(const QList<ReportColumn>& columns)
{
    return {LineHeight + 2, [columns](QPainter& p, const QRectF& r) {
                p.setFont(PrintFont::font(ReportDocument::TextSize, true));
                QStringList captions;
                for (const ReportColumn& c : columns)
                    captions << c.caption;
                drawRow(p, r, columns, captions);
                p.drawLine(r.bottomLeft(), r.bottomRight());
            }};
}

// Rows grouped by the first `keys` columns, consecutive rows with equal keys
// forming one group: a group header with the labelled keys and the column
// captions, a detail line per row, and a footer with the sum of `sumColumn`.
void addGroups(ReportDocument& report, const QList<QVariantList>& rows, int keys,
               const QStringList& keyLabels, const QList<ReportColumn>& columns, int sumColumn,
               const QString& sumLabel)
{
    // Groups are runs of consecutive rows, so one group per key needs rows sorted by their keys; a
    // key that returns after another key starts a new group. With keys 2, rows (A,20), (A,20),
    // (B,18) form groups [0,2) and [2,3).
    int i = 0;
    while (i < rows.size()) {
        int end = i;
        auto sameGroup = [&](int a, int b) {
            for (int k = 0; k < keys; ++k) {
                if (rows[a][k] != rows[b][k])
                    return false;
            }
            return true;
        };
        // Row i always matches itself, so end ends up past i and the outer loop always moves
        // forward.
        while (end < rows.size() && sameGroup(i, end))
            ++end;
        // head alternates label and value for each key column.
        QStringList head;
        for (int k = 0; k < keys; ++k)
            head << keyLabels[k] << rows[i][k].toString();
        report.addBand({LineHeight + 8, [head](QPainter& p, const QRectF& r) {
                            p.setFont(PrintFont::font(ReportDocument::TextSize + 1, true));
                            double right = r.right();
                            // Each "label : value" pair is drawn from the right edge leftward,
                            // taking its text width plus 24, with the next pair placed to its
                            // left.
                            for (int k = 0; k + 1 < head.size(); k += 2) {
                                const QString text = head[k] + QStringLiteral(" : ") + head[k + 1];
                                const double w = PaintText::width(p.font(), text) + 24;
                                PaintText::draw(p, QRectF(right - w, r.top() + 4, w, LineHeight), text,
                                                Qt::AlignRight | Qt::AlignVCenter);
                                right -= w;
                            }
                        },
                        false, true});
        ReportBand captions = captionBand(columns);
        captions.keepWithNext = true;
        report.addBand(captions);
        int sum = 0;
        for (int r = i; r < end; ++r) {
            // A group with nothing under it (a teacher without assignments)
            // comes as one row with no detail.
            if (rows[r].value(keys).isNull())
                continue;
            QStringList texts;
            // Detail texts are the columns after the keys, and sumColumn counts from there too, so
            // the summed value is rows[r][keys + sumColumn]. In the teacher report, keys 2 and
            // sumColumn 3 pick index 5, COURSE_COUNT.
            for (int c = keys; c < rows[r].size(); ++c)
                texts << rows[r][c].toString();
            sum += rows[r][keys + sumColumn].toInt();
            // The lambda copies columns and texts, so the band does not refer to this loop's
            // locals.
            report.addBand({LineHeight, [columns, texts](QPainter& p, const QRectF& band) {
                                drawRow(p, band, columns, texts);
                            }});
        }
        // The footer puts a rule over it, the label in the first column's rect and the sum in
        // sumColumn's rect; a group whose rows were all skipped shows 0.
        report.addBand({LineHeight + 10, [columns, sumColumn, sum, sumLabel](QPainter& p, const QRectF& r) {
                            p.drawLine(r.topLeft(), r.topRight());
                            p.setFont(PrintFont::font(ReportDocument::TextSize, true));
                            const QList<QRectF> rects = columnRects(r, columns);
                            const QRectF line(r.left(), r.top() + 2, r.width(), LineHeight);
                            PaintText::draw(p, QRectF(rects[0].left(), line.top(), rects[0].width(), LineHeight),
                                            sumLabel, Qt::AlignRight | Qt::AlignVCenter);
                            const QRectF s = rects[sumColumn];
                            PaintText::draw(p, QRectF(s.left() + 2, line.top(), s.width() - 4, LineHeight),
                                            QString::number(sum), Qt::AlignRight | Qt::AlignVCenter);
                        }});
        i = end;
    }
}

}  // namespace

// One fitted line per error text, with no grouping or columns.
std::unique_ptr<ReportDocument> errorReport(const QStringList& lines)
{
    auto report = std::make_unique<ReportDocument>(QStringLiteral("الأخطاء المدخلة من قبل المستخدم"),
                                                   QPageLayout::Portrait);
    for (const QString& line : lines) {
        report->addBand({LineHeight, [line](QPainter& p, const QRectF& r) {
                             PaintText::fit(p, r, line, 7, Qt::AlignRight | Qt::AlignVCenter);
                         }});
    }
    return report;
}

std::unique_ptr<ReportDocument> teacherReport(const QList<QVariantList>& rows)
{
    auto report = std::make_unique<ReportDocument>(QStringLiteral("فحص مدخلات المدرسين"), QPageLayout::Portrait);
    // The group keys TEACHER_NAME and TEACHER_ALL_COURSE go into the header, while the four
    // columns take COURSE, YEAR_NAME, Expr1 and COURSE_COUNT in that order.
    const QList<ReportColumn> columns{{QStringLiteral("المادة"), 170},
                                      {QStringLiteral("السنة"), 170},
                                      {QStringLiteral("الفصل"), 90},
                                      {QStringLiteral("عدد الحصص"), 80}};
    addGroups(*report, rows, 2, {QStringLiteral("اسم المدرس"), QStringLiteral("نصابه")}, columns, 3,
              QStringLiteral("النصاب المأخوذ فعليا"));
    return report;
}

std::unique_ptr<ReportDocument> faselReport(const QList<QVariantList>& rows)
{
    auto report =
        std::make_unique<ReportDocument>(QStringLiteral("فحص بيانات الصفوف الدراسية"), QPageLayout::Portrait);
    // The group keys are YEAR_NAME and Expr1; sumColumn 1 picks COURSE_COUNT, row index 3.
    const QList<ReportColumn> columns{{QStringLiteral("المادة"), 190},
                                      {QStringLiteral("عدد الحصص"), 90},
                                      {QStringLiteral("المدرس"), 230}};
    addGroups(*report, rows, 2, {QStringLiteral("الصف الدراسي"), QStringLiteral("الفصل")}, columns, 1,
              QStringLiteral("الإجمالي"));
    return report;
}

// Appends to `lines` without clearing it, and value(0) gives an empty line for an empty row.
DbError readErrorLines(Database& printFile, QStringList& lines)
{
    QList<QVariantList> rows;
    if (DbError e = printFile.select(QStringLiteral("SELECT ERROR_MSG.ERROR FROM ERROR_MSG"), {}, rows); e)
        return e;
    for (const QVariantList& r : rows)
        lines << r.value(0).toString();
    return {};
}

// The column order here must match what teacherReport expects for keys and sumColumn.
DbError readTeacherRows(Database& main, QList<QVariantList>& rows)
{
    return main.select(QStringLiteral("SELECT TEACHER_NAME, TEACHER_ALL_COURSE, COURSE, YEAR_NAME, Expr1, COURSE_COUNT"
                                      " FROM TEACHER_REPORT"),
                       {}, rows);
}

DbError readFaselRows(Database& main, QList<QVariantList>& rows)
{
    return main.select(
        QStringLiteral("SELECT YEAR_NAME, Expr1, COURSE, COURSE_COUNT, TEACHER_NAME FROM FASEL_REPORT"), {}, rows);
}

// An unknown name returns EngineError::Unknown before any file is opened, and `out` is left
// untouched on every error path.
DbError build(const QString& reportName, std::unique_ptr<ReportDocument>& out)
{
    Database db;
    const bool errors = reportName == QLatin1String("TOL01DataError");
    if (!errors && reportName != QLatin1String("TOL02TeacherReport")
        && reportName != QLatin1String("TOL03FaselReport"))
        return DbError::make(EngineError::Unknown, reportName);
    if (DbError e = openDataFile(db, errors ? FileName::Print : FileName::Main); e)
        return e;
    if (errors) {
        QStringList lines;
        if (DbError e = readErrorLines(db, lines); e)
            return e;
        out = errorReport(lines);
        return {};
    }
    QList<QVariantList> rows;
    const bool teachers = reportName == QLatin1String("TOL02TeacherReport");
    // The same flag chooses both the row reader and the report builder.
    if (DbError e = teachers ? readTeacherRows(db, rows) : readFaselRows(db, rows); e)
        return e;
    out = teachers ? teacherReport(rows) : faselReport(rows);
    return {};
}

}  // namespace DataReports

namespace {
// On a build failure nothing is shown and the error is returned.
DbError showReport(const QString& name)
{
    std::unique_ptr<ReportDocument> report;
    if (DbError e = DataReports::build(name, report); e)
        return e;
    printOutput().show(*report);
    return {};
}
}  // namespace

// Each of these wrappers only names the report that showReport builds and shows.
DbError showErrorReport()
{
    return showReport(QStringLiteral("TOL01DataError"));
}

DbError showTeacherReport()
{
    return showReport(QStringLiteral("TOL02TeacherReport"));
}

DbError showFaselReport()
{
    return showReport(QStringLiteral("TOL03FaselReport"));
}
