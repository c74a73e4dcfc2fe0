/*
 * Lays out and paints the check sheet of teachers' assignments per class section. load() queries
 * the main database, measures names and assignment texts to size the columns, and records every
 * box, rule and placed text in member lists. draw() only replays those lists, so load must run
 * before draw, and a later load replaces everything. Columns run right to left: the name column,
 * then the load column, then one column per grade section. Below the teacher blocks come the
 * per-column totals and each grade's periods per school day with their sum.
 */
#include "print/checksheet.h"

#include <QHash>
#include <QPainter>
#include <QSet>

#include "core/days.h"
#include "print/painttext.h"
#include "print/printfont.h"
#include "shell/schoolgrades.h"
#include "store/database.h"
#include "store/programvalues.h"

namespace {

// Left and right page margin; the width formula in load reserves 2 × 50 for it.
constexpr double Margin = 50;

// A row's weekly count: its grade's count of the course, else the stored one.
const QString CountExpr = QStringLiteral(
    "COALESCE((SELECT S.COURSE_COUNT FROM COURSE_IN_SCHOOL AS S"
    " WHERE S.YEAR_NO = C.YEAR AND S.COURSE_NAME = C.COURSE), C.COURSE_COUNT)");

QString assignmentText(int count, const QString& course)
{
    return QString::number(count) + QStringLiteral("   ") + course;
}

}  // namespace

// Columns stack leftward from the right margin: -1 is the name column, 0 the load column, and
// class column c sits c+1 field widths left of the name column. With m_width 600, name 120 and
// field 80: -1 spans x 430–550, 0 spans 350–430 and 1 spans 270–350.
QRectF CheckSheet::columnRect(int column, double top, double height) const
{
    const double right = m_width - Margin;
    if (column < 0)
        return {right - m_nameWidth, top, m_nameWidth, height};
    const double left = right - m_nameWidth - (column + 1) * m_fieldWidth;
    return {left, top, m_fieldWidth, height};
}

void CheckSheet::addText(const QRectF& box, const QString& text, Qt::Alignment align, int block, int line, int column)
{
    m_texts << Text{box, text, align, block, line, column};
}

// Linear search that returns the first text whose block, line and column all match, or an empty
// string when none does.
QString CheckSheet::textAt(int block, int line, int column) const
{
    for (const Text& t : m_texts) {
        if (t.block == block && t.line == line && t.column == column)
            return t.text;
    }
    return {};
}

DbError CheckSheet::load(Database& main, bool& hasTeachers)
{
    *this = CheckSheet();
    QList<QVariantList> teachers;
    // Teachers in block order, by group order and then by number; the inner join leaves out a
    // teacher whose group is not in TEACHER_GROUP.
    if (DbError e = main.select(QStringLiteral("SELECT T.TEACHER_NO, T.TEACHER_NAME FROM TEACHERS AS T"
                                               " INNER JOIN TEACHER_GROUP AS G ON T.TEACHER_GROUP_NO = G.TEACHER_GROUP_NO"
                                               " ORDER BY G.TEACHER_ORDER, T.TEACHER_NO"),
                                {}, teachers);
        e)
        return e;
    QList<QVariantList> rows;
    // Every teacher's name, used both for hasTeachers and to size the name column, so a teacher
    // left out of the ordered list above still widens it.
    if (DbError e = main.select(QStringLiteral("SELECT TEACHER_NAME FROM TEACHERS"), {}, rows); e)
        return e;
    hasTeachers = !rows.isEmpty();
    if (!hasTeachers)
        return {};

    const QFont font = PrintFont::font(FontPixels, true);
    m_rowHeight = PaintText::height(font, QStringLiteral("ألربيع")) + 5;
    // The name column takes the widest name, at least 100 px, plus 20 px padding.
    double widest = 100;
    for (const QVariantList& r : rows)
        widest = qMax(widest, PaintText::width(font, r[0].toString()));
    m_nameWidth = widest + 20;
    // `rows` is reused here: each distinct course with its effective count, to size the class
    // columns to the widest "count   course" text (at least 50 px, plus 20).
    if (DbError e = main.select(QStringLiteral("SELECT DISTINCT C.COURSE, %1 FROM TEACHER_COURSE AS C").arg(CountExpr),
                                {}, rows);
        e)
        return e;
    widest = 50;
    for (const QVariantList& r : rows)
        widest = qMax(widest, PaintText::width(font, assignmentText(r[1].toInt(), r[0].toString())));
    m_fieldWidth = widest + 20;

    // The class columns: grades in the school by YEAR_NO, sections 1 .. FASEL_COUNT.
    SchoolGrades grades;
    if (DbError e = grades.load(main); e)
        return e;
    QHash<int, QList<int>> gradeDays;
    // One column per section 1..sections of each grade in the school; gradeDays keeps each grade's
    // periods per day for the bottom rows.
    for (const StoredGrade& g : grades.inSchool()) {
        for (int s = 1; s <= g.sections; ++s)
            m_columns << ClassColumn{int(g.yearNo), s, g.shortName + QStringLiteral("/") + QString::number(s)};
        gradeDays.insert(int(g.yearNo), QList<int>(g.days.begin(), g.days.end()));
    }
    m_totals = QList<int>(m_columns.size(), 0);
    // The 100 covers both margins and the +1 counts the load column, so the leftmost class column
    // starts exactly at Margin. For example, 12 class columns, field 80 and name 120 give 100 +
    // 13×80 + 120 = 1260.
    m_width = 100 + (m_columns.size() + 1) * m_fieldWidth + m_nameWidth;
    m_height = m_width;
    const double rh = m_rowHeight;

    // Header.
    auto header = [&](int column, const QString& caption) {
        const QRectF r = columnRect(column, 45, 5 + rh);
        m_boxes << r;
        addText(QRectF(r.left(), 50, r.width(), rh), caption, Qt::AlignHCenter | Qt::AlignTop);
    };
    header(-1, QStringLiteral("اسم المدرس"));
    header(0, QStringLiteral("النصاب"));
    for (int c = 0; c < m_columns.size(); ++c)
        header(c + 1, m_columns[c].caption);

    // Teacher blocks.
    QSet<QPair<int, QString>> countedWholeGrade;
    double top = 55 + rh;
    for (int b = 0; b < teachers.size(); ++b) {
        QList<QVariantList> assignments;
        // Only grades in the school, ordered by grade, then by section (0, the whole grade,
        // first), then by entry id; the line numbering below depends on that order.
        if (DbError e = main.select(QStringLiteral("SELECT C.YEAR, C.FASEL, C.COURSE, %1 FROM TEACHER_COURSE AS C"
                                                   " INNER JOIN YEARS AS Y ON C.YEAR = Y.YEAR_NO"
                                                   " WHERE C.TEACHER_NO = ? AND Y.IN_SCHOOL <> 0"
                                                   " ORDER BY C.YEAR, C.FASEL, C.ID")
                                        .arg(CountExpr),
                                    {teachers[b][0]}, assignments);
            e)
            return e;
        int previousYear = 0, previousSection = 0, previousLine = 0, gradeCounter = 1, lines = 1, load = 0;
        QList<Text> block;
        for (const QVariantList& a : assignments) {
            const int year = a[0].toInt(), section = a[1].toInt(), count = a[3].toInt();
            const QString course = a[2].toString();
            int line = 1;
            if (year != previousYear) {
                gradeCounter = 1;
                line = 1;
            } else if (section == previousSection) {
                line = previousLine + 1;
            } else {
                line = gradeCounter;
            }
            if (section == 0)
                ++gradeCounter;
            previousYear = year;
            previousSection = section;
            previousLine = line;
            lines = qMax(lines, line);
            // The load sums every count of the teacher, whole-grade entries included.
            load += count;
            // A whole-grade assignment counts once per grade and course in the
            // class totals, however many teachers supervise it.
            const bool countIt = section != 0 || !countedWholeGrade.contains({year, course});
            if (section == 0)
                countedWholeGrade.insert({year, course});
            // A section entry fills only its own column, while a whole-grade entry (section 0) is
            // shown in, and counted for, every section column of its grade.
            for (int c = 0; c < m_columns.size(); ++c) {
                if (m_columns[c].year != year || (section != 0 && m_columns[c].section != section))
                    continue;
                block << Text{columnRect(c + 1, 0, rh), assignmentText(count, course), Qt::AlignCenter, b, line, c + 1};
                if (countIt)
                    m_totals[c] += count;
            }
        }
        while (top + lines * rh > m_height - 50)
            m_height += m_width;
        addText(columnRect(-1, top, rh).adjusted(0, 0, -10, 0), teachers[b][1].toString(),
                Qt::AlignRight | Qt::AlignVCenter, b, 1, -1);
        // Each text moves down to top + (line − 1) × rh; the name and load texts sit on the
        // block's first line.
        for (Text t : block) {
            t.box.moveTop(top + (t.line - 1) * rh);
            m_texts << t;
        }
        addText(columnRect(0, top, rh), QString::number(load), Qt::AlignCenter, b, 1, 0);
        const double bottom = top + lines * rh;
        // A rule at the right edge of every column from name to the last class column; together
        // with the left rule at Margin and the bottom rule, these close the block.
        for (int c = -1; c <= m_columns.size(); ++c) {
            const QRectF r = columnRect(c, top, lines * rh);
            m_lines << QLineF(r.topRight(), r.bottomRight());
        }
        m_lines << QLineF(QPointF(Margin, top), QPointF(Margin, bottom));
        m_lines << QLineF(QPointF(Margin, bottom), QPointF(m_width - Margin, bottom));
        m_blockLines << lines;
        top = bottom;
    }
    // The height now reserves ten rows below the last block.
    m_height = top + 10 * rh;

    // Class totals, then the grade periods per day and their sum.
    top += 5;
    for (int c = 0; c < m_columns.size(); ++c) {
        const QRectF r = columnRect(c + 1, top, rh);
        m_boxes << r;
        addText(r, QString::number(m_totals[c]), Qt::AlignCenter, -2, 1, c + 1);
    }
    top += rh;
    const int days = programValues().schoolMaxDay;
    // The day captions span the name and load columns together.
    const QRectF captionColumn = columnRect(-1, 0, rh).united(columnRect(0, 0, rh));
    // Rows 1..days give each day's periods, and the extra row d = days + 1 holds the sum, set 3 px
    // lower; all of them are tagged block -3, line d.
    for (int d = 1; d <= days + 1; ++d) {
        const bool sumRow = d > days;
        const double y = top + (d - 1) * rh + (sumRow ? 3 : 0);
        const QRectF caption(captionColumn.left(), y, captionColumn.width(), rh);
        m_boxes << caption;
        addText(caption, sumRow ? QStringLiteral("المجموع") : dayNameOfNumber(d), Qt::AlignCenter, -3, d, -1);
        for (int c = 0; c < m_columns.size(); ++c) {
            // A grade missing from gradeDays, or a day beyond its list, reads as 0 through
            // value(). The sum adds only the first `days` entries, so days 5 with periods
            // 6,6,6,6,4,3 gives 28.
            const QList<int> periods = gradeDays.value(m_columns[c].year);
            int value = 0;
            if (sumRow) {
                for (int k = 0; k < days; ++k)
                    value += periods.value(k);
            } else {
                value = periods.value(d - 1);
            }
            const QRectF r = columnRect(c + 1, y, rh);
            m_boxes << r;
            addText(r, QString::number(value), Qt::AlignCenter, -3, d, c + 1);
        }
    }
    // Ensures the page covers the days and sum rows plus one more row and 10 px.
    m_height = qMax(m_height, top + (days + 2) * rh + 10);
    return {};
}

void CheckSheet::draw(QPainter& p) const
{
    p.save();
    p.fillRect(QRectF(0, 0, m_width, m_height), Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.setFont(PrintFont::font(FontPixels, true));
    for (const QRectF& r : m_boxes)
        p.drawRect(r);
    for (const QLineF& l : m_lines)
        p.drawLine(l);
    // With a clip set, texts whose box lies outside the clip's bounding rect are skipped; a null
    // rect means no clipping, and every text is drawn.
    const QRectF clip = p.hasClipping() ? p.clipBoundingRect() : QRectF();
    for (const Text& t : m_texts) {
        if (!clip.isNull() && !clip.intersects(t.box))
            continue;
        // Each text is inset 1 px per side and shrunk down to 6 px before it is elided.
        PaintText::fit(p, t.box.adjusted(1, 0, -1, 0), t.text, 6, t.align);
    }
    p.restore();
}
