/*
 * Builds one wide sheet of the whole school's week. load reads the settings, the class or teacher
 * rows with their slot cells, and the lookup tables. It turns each cell into upper and lower text
 * according to the sheet kind and counts lessons per row. It then calls measure for column widths
 * and the sheet size, which size and draw rely on. draw paints the frame (emblem, header lines,
 * captions, day blocks, period cells) and then the rows. Anything outside the painter's clip is
 * skipped, so a tile draws only its part.
 */
#include "print/schoolsheet.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSqlQuery>
#include <QVariant>

#include "core/cellcode.h"
#include "core/days.h"
#include "core/slot.h"
#include "print/painttext.h"
#include "print/printfont.h"
#include "store/database.h"
#include "store/programvalues.h"
#include "store/schema.h"

namespace {

// Shown instead of a lookup when a lesson's number is -1.
const QString Activity = QStringLiteral("نشاط");

// Drawing skips what lies outside the clip (a tile of the sheet).
bool outside(const QPainter& p, const QRectF& r)
{
    // Nothing is skipped without clipping; with a clip, only rectangles that miss its bounding box
    // are skipped.
    return p.hasClipping() && !p.clipBoundingRect().intersects(r);
}

}  // namespace

QString SchoolSheet::screenName(SchoolSheetKind kind)
{
    switch (kind) {
    case SchoolSheetKind::Classes:
        return QStringLiteral("PRINT_Fasels_Table");
    case SchoolSheetKind::ClassesWithTeachers:
        return QStringLiteral("PRINT_Fasels_Table1");
    case SchoolSheetKind::Teachers:
        return QStringLiteral("PRINT_SCHOOL_TABLE");
    case SchoolSheetKind::TeachersWithCourses:
        return QStringLiteral("PRINT_SCHOOL_TABLE_1");
    }
    return {};
}

// Tries each kind's screen name in turn; `kind` is written only on a match.
bool SchoolSheet::kindOfScreen(const QString& name, SchoolSheetKind& kind)
{
    for (SchoolSheetKind k : {SchoolSheetKind::Classes, SchoolSheetKind::ClassesWithTeachers,
                              SchoolSheetKind::Teachers, SchoolSheetKind::TeachersWithCourses}) {
        if (screenName(k) == name) {
            kind = k;
            return true;
        }
    }
    return false;
}

QString SchoolSheet::caption(SchoolSheetKind kind)
{
    switch (kind) {
    case SchoolSheetKind::Classes:
        return QStringLiteral("طباعة جدول الفصول عام");
    case SchoolSheetKind::ClassesWithTeachers:
        return QStringLiteral("طباعة مضغوطة الفصول مع المواد");
    case SchoolSheetKind::Teachers:
        return QStringLiteral("طباعة مضغوطة");
    case SchoolSheetKind::TeachersWithCourses:
        return QStringLiteral("طباعة مضغوطة المدرسين مع المواد");
    }
    return {};
}

// The kinds that print a second line under each cell, which doubles the row height.
bool SchoolSheet::twoLines() const
{
    return m_kind == SchoolSheetKind::ClassesWithTeachers || m_kind == SchoolSheetKind::TeachersWithCourses;
}

bool SchoolSheet::classRows() const
{
    return m_kind == SchoolSheetKind::Classes || m_kind == SchoolSheetKind::ClassesWithTeachers;
}

DbError SchoolSheet::load(Database& main, SchoolSheetKind kind)
{
    // Rows are cleared and the day and period counts reread, so load can run again on the same
    // object.
    m_kind = kind;
    m_rows.clear();
    m_days = programValues().schoolMaxDay;
    m_periods = programValues().schoolMaxClass;
    const QString slotList = Schema::slotColumnList(QStringLiteral("TE_"));

    // Keyed by int; a duplicate ID or number keeps the last row read.
    QHash<int, QString> faselDesc, shortName;
    QList<QVariantList> rows;
    if (DbError e = main.select(QStringLiteral("SELECT ID, FASEL_DESC FROM FASEL_FINAL"), {}, rows); e)
        return e;
    for (const QVariantList& r : rows)
        faselDesc.insert(r[0].toInt(), r[1].toString());
    if (DbError e = main.select(QStringLiteral("SELECT TEACHER_NO, TEACHER_SHORT_NAME FROM TEACHER_FINAL"), {}, rows); e)
        return e;
    for (const QVariantList& r : rows)
        shortName.insert(r[0].toInt(), r[1].toString());

    // Class sheets are ordered by grade and class number, with NULL as the third column. Teacher
    // sheets join the group table, so a teacher whose group is missing is left out. They are
    // ordered by group order, then stored order.
    const QString sql = classRows()
        ? QStringLiteral("SELECT YEAR_NAME, FASEL_DESC, NULL, %1 FROM FASEL_FINAL ORDER BY YEAR_NO, FASEL_NO")
        : QStringLiteral("SELECT G.TEACHER_GROUP_NAME, T.TEACHER_NAME, T.TEACHER_ALL_COURSE, %1"
                         " FROM TEACHER_FINAL AS T INNER JOIN TEACHER_GROUP AS G"
                         " ON T.TEACHER_GROUP_NO = G.TEACHER_GROUP_NO ORDER BY G.TEACHER_ORDER, T.rowid");
    QSqlQuery q(main.handle());
    if (DbError e = main.query(q, sql.arg(slotList)); e)
        return e;
    while (q.next()) {
        Row row{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), {}, {}, 0};
        for (int s = 1; s <= Schema::SlotCount; ++s) {
            // Slot columns start after the three leading values, so slot s is value 2 + s.
            const Cell cell = Cell::fromValue(q.value(2 + s));
            QString upper, lower;
            if (cell.isLesson()) {
                int other = 0;
                // readNumber fills `other` from the code; -1 marks an activity rather than a class
                // or a teacher.
                const bool activity = cell.readNumber(other) && other == -1;
                switch (m_kind) {
                case SchoolSheetKind::Classes:
                    upper = cell.course();
                    break;
                case SchoolSheetKind::ClassesWithTeachers:
                    upper = cell.course();
                    // A number missing from the lookup gives an empty string. The blank below
                    // replaces it only on the upper line.
                    lower = activity ? Activity : shortName.value(other);
                    break;
                case SchoolSheetKind::Teachers:
                    upper = activity ? Activity : faselDesc.value(other);
                    break;
                case SchoolSheetKind::TeachersWithCourses:
                    upper = activity ? Activity : faselDesc.value(other);
                    lower = cell.course();
                    break;
                }
                // A lesson is drawn even when its other party is gone.
                if (upper.isEmpty())
                    upper = QStringLiteral(" ");
            }
            const Slot slot = Slot::fromCode(s);
            // A lesson counts only inside the days and periods the sheet shows, with day
            // zero-based and period one-based. Example: with 5 days and 7 periods, a lesson on day
            // index 5 or in period 8 is stored but not counted.
            if (!upper.isEmpty() && slot.day < m_days && slot.period <= m_periods)
                ++row.count;
            // Every slot is appended, empty or not, so upper and lower are always indexed by slot
            // code - 1.
            row.upper << upper;
            row.lower << lower;
        }
        // Class rows show their lesson count as the load. Teacher rows keep what the query's third
        // column gave.
        if (classRows())
            row.load = QString::number(row.count);
        m_rows << row;
    }

    // Measured on what the columns hold: class sheets show grade names and
    // class descriptions, teacher sheets group and teacher names.
    QStringList groups, names;
    const QString groupSql = classRows() ? QStringLiteral("SELECT YEAR_NAME FROM FASEL_FINAL")
                                         : QStringLiteral("SELECT TEACHER_GROUP_NAME FROM TEACHER_GROUP");
    const QString nameSql = classRows() ? QStringLiteral("SELECT FASEL_DESC FROM FASEL_FINAL")
                                        : QStringLiteral("SELECT TEACHER_NAME FROM TEACHER_FINAL");
    if (DbError e = main.select(groupSql, {}, rows); e)
        return e;
    for (const QVariantList& r : rows)
        groups << r[0].toString();
    if (DbError e = main.select(nameSql, {}, rows); e)
        return e;
    // Counted over the whole name table rather than m_rows, so teachers left out by the join still
    // take body height.
    m_sourceRows = int(rows.size());
    for (const QVariantList& r : rows)
        names << r[0].toString();
    measure(groups, names);
    return {};
}

void SchoolSheet::measure(const QStringList& groups, const QStringList& names)
{
    const QFont font = PrintFont::font(FontPixels);
    // The widest of the caption and the texts, plus 20 units of padding.
    auto widest = [&](const QStringList& texts, const QString& caption) {
        double w = PaintText::width(font, caption);
        for (const QString& t : texts)
            w = qMax(w, PaintText::width(font, t));
        return w + 20;
    };
    m_groupWidth = widest(groups, classRows() ? QStringLiteral("الصف") : QStringLiteral("المجموعة"));
    m_nameWidth = widest(names, classRows() ? QStringLiteral("اسم الفصل") : QStringLiteral("اسم المدرس"));
    // Every period cell is as wide as the notes caption, whatever it holds; drawRows fits the cell
    // text into that width.
    m_cellWidth = PaintText::width(font, classRows() ? QStringLiteral("الملاحـــظات") : QStringLiteral("الملاحظات"));
    m_rowHeight = PaintText::height(font, QStringLiteral("ألربيع")) + 10;
    // Two-line sheets give each source row 2 row heights plus one spare pair; one-line sheets give
    // one per row plus two. Example: 30 rows with rh 20 give 20·2·31 = 1240 or 20·32 = 640.
    const double body = twoLines() ? m_rowHeight * 2 * (m_sourceRows + 1) : m_rowHeight * (m_sourceRows + 2);
    // 7 row heights of header lines and 2 of captions sit above the body, and one more row height
    // below it.
    m_height = 7 * m_rowHeight + 2 * m_rowHeight + body + m_rowHeight;
    // Width from the right: margin, group, name, then the week. The week is days × periods cells
    // plus a gap bar before, between and after the days; 5 days of 7 periods give 35 cells and 6
    // bars. Load, total, notes (as wide as the name column) and the left margin follow.
    m_width = SideMargin + m_nameWidth + 2 * m_cellWidth + m_days * m_periods * m_cellWidth + (m_days + 1) * Gap
        + m_nameWidth + m_groupWidth + SideMargin;
}

QSizeF SchoolSheet::size() const
{
    return {m_width, m_height};
}

void SchoolSheet::draw(QPainter& p) const
{
    p.save();
    p.fillRect(QRectF(QPointF(0, 0), size()), Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.setFont(PrintFont::font(FontPixels));
    // The frame goes first, so row text and group lines are drawn over it.
    drawFrame(p);
    drawRows(p);
    p.restore();
}

void SchoolSheet::drawFrame(QPainter& p) const
{
    const double rh = m_rowHeight;
    const double bodyBottom = m_height - rh;
    // x positions run leftwards from the right margin: group column, name column, then the week.
    const double groupRight = m_width - SideMargin;
    const double nameRight = groupRight - m_groupWidth;
    const double weekRight = nameRight - m_nameWidth;

    // The emblem and the header lines over the name column.
    drawEmblem(p, QRectF(m_width / 2 - 40, 5, 80, 45));
    const ProgramValues& v = programValues();
    const QStringList lines{v.l1, v.l2, v.l3, v.l4, v.schoolDesc, v.yearName};
    for (int k = 1; k <= lines.size(); ++k) {
        // Lines step down by rh - 8 and are centred over the name column, widened by 60 units on
        // each side. A line outside the clip is skipped.
        const QRectF box(nameRight - m_nameWidth - 60, k * (rh - 8) - 5, m_nameWidth + 120, rh);
        if (!outside(p, box))
            PaintText::draw(p, box, lines[k - 1], Qt::AlignHCenter | Qt::AlignTop);
    }

    // The six columns outside the week.
    const double weekWidth = m_days * m_periods * m_cellWidth + (m_days + 1) * Gap;
    struct Column {
        double right, width;
        QString caption;
    };
    // Right edges continue leftwards past the week: group and name on its right, then load, total
    // and notes on its left.
    const QList<Column> columns{
        {groupRight, m_groupWidth, classRows() ? QStringLiteral("الصف") : QStringLiteral("المجموعة")},
        {nameRight, m_nameWidth, classRows() ? QStringLiteral("اسم الفصل") : QStringLiteral("اسم المدرس")},
        {weekRight - weekWidth, m_cellWidth, QStringLiteral("النصاب")},
        {weekRight - weekWidth - m_cellWidth, m_cellWidth, QStringLiteral("الاجمالي")},
        {weekRight - weekWidth - 2 * m_cellWidth, m_nameWidth, QStringLiteral("الملاحظات")},
    };
    for (const Column& c : columns) {
        const double left = c.right - c.width;
        // Each column gets a two-row caption box and a box down to the body's bottom. The caption
        // sits on the second row.
        p.drawRect(QRectF(left, 7 * rh, c.width, 2 * rh));
        p.drawRect(QRectF(left, 7 * rh, c.width, bodyBottom - 7 * rh));
        PaintText::draw(p, QRectF(left, 8 * rh - 5, c.width, rh), c.caption, Qt::AlignHCenter | Qt::AlignTop);
    }

    // The week: gap bars, day blocks, period cells.
    double x = weekRight;
    // d runs up to m_days inclusive, so there is one more gap bar than days; the last pass draws
    // only the final bar. Example: 5 days give 6 bars.
    for (int d = 0; d <= m_days; ++d) {
        p.fillRect(QRectF(x - Gap, 8 * rh, Gap, bodyBottom - 8 * rh), Qt::black);
        x -= Gap;
        if (d == m_days)
            break;
        const double blockWidth = m_periods * m_cellWidth;
        const QRectF block(x - blockWidth, 7 * rh, blockWidth, 2 * rh);
        p.drawRect(block);
        PaintText::draw(p, QRectF(block.left(), 7 * rh, blockWidth, rh), dayNameOfNumber(d + 1), Qt::AlignCenter);
        for (int period = 1; period <= m_periods; ++period) {
            // Periods run right to left inside each day block, with period 1 rightmost.
            const QRectF cell(x - period * m_cellWidth, 8 * rh, m_cellWidth, bodyBottom - 8 * rh);
            p.drawRect(cell);
            PaintText::draw(p, QRectF(cell.left(), 8 * rh, m_cellWidth, rh), QStringLiteral("ح ") + QString::number(period),
                            Qt::AlignCenter);
        }
        x -= blockWidth;
    }
}

void SchoolSheet::drawRows(QPainter& p) const
{
    const double rh = m_rowHeight;
    const double rowHeight = twoLines() ? 2 * rh : rh;
    const double groupRight = m_width - SideMargin;
    const double nameRight = groupRight - m_groupWidth;
    const double weekRight = nameRight - m_nameWidth;
    const double weekWidth = m_days * m_periods * m_cellWidth + (m_days + 1) * Gap;
    const double loadLeft = weekRight - weekWidth - m_cellWidth;
    const double totalLeft = loadLeft - m_cellWidth;
    const double notesLeft = totalLeft - m_nameWidth;
    QString previousGroup;
    bool first = true;
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        // Rows start below the 9 header row heights and are 1 or 2 rh tall.
        const double top = 9 * rh + i * rowHeight;
        // A skipped row still updates previousGroup and first. As a result, a tile's first visible
        // row shows its group only if the group starts on that row.
        if (outside(p, QRectF(SideMargin, top, m_width - 2 * SideMargin, rowHeight))) {
            previousGroup = row.group;
            first = false;
            continue;
        }
        auto textBox = [&](double left, double width, int line) {
            return QRectF(left, top + rh / 2 - 5 + line * rh, width, rh);
        };
        if (first || row.group != previousGroup) {
            PaintText::draw(p, textBox(nameRight, m_groupWidth - 5, 0), row.group, Qt::AlignRight | Qt::AlignTop);
            p.drawLine(QPointF(nameRight, top), QPointF(groupRight, top));
        }
        previousGroup = row.group;
        first = false;
        PaintText::draw(p, textBox(weekRight, m_nameWidth - 5, 0), row.name, Qt::AlignRight | Qt::AlignTop);
        // Starts one gap left of the week's right edge, matching the first bar drawFrame paints.
        double x = weekRight - Gap;
        for (int d = 0; d < m_days; ++d) {
            for (int period = 1; period <= m_periods; ++period) {
                // The same day-and-period mapping as load, so s reads the text stored for that
                // slot.
                const int s = slotOf(d, period) - 1;
                const double left = x - period * m_cellWidth;
                // Trimmed, so the single-space placeholder of a lesson with no other party becomes
                // empty here, although load still counted it.
                PaintText::fit(p, textBox(left + 1, m_cellWidth - 2, 0), row.upper[s].trimmed(), 6,
                               Qt::AlignHCenter | Qt::AlignTop);
                if (twoLines())
                    PaintText::fit(p, textBox(left + 1, m_cellWidth - 2, 1), row.lower[s].trimmed(), 6,
                                   Qt::AlignHCenter | Qt::AlignTop);
            }
            // Moves past the day block and its gap bar.
            x -= m_periods * m_cellWidth + Gap;
        }
        // The rule under the row runs from the notes column to the name column's right edge. The
        // group column stays open, so each group reads as one block.
        p.drawLine(QPointF(notesLeft, top + rowHeight), QPointF(nameRight, top + rowHeight));
        PaintText::draw(p, textBox(loadLeft, m_cellWidth, 0), row.load, Qt::AlignHCenter | Qt::AlignTop);
        PaintText::draw(p, textBox(totalLeft, m_cellWidth, 0), QString::number(row.count),
                        Qt::AlignHCenter | Qt::AlignTop);
    }
}

void drawEmblem(QPainter& p, const QRectF& box)
{
    // An open book under a rising sun: the school's emblem of this program.
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    // Sun centre at 45% of the box height from the top, radius 30% of the height.
    const QPointF c(box.center().x(), box.top() + box.height() * 0.45);
    const double r = box.height() * 0.3;
    p.drawEllipse(c, r, r);
    // Seven rays at angles from π to 2π in steps of π/6. With y pointing down these rise above the
    // centre, running from 1.2 r to 1.6 r.
    for (int i = 0; i <= 6; ++i) {
        const double a = M_PI * (1 + i / 6.0);
        p.drawLine(c + QPointF(std::cos(a) * r * 1.2, std::sin(a) * r * 1.2),
                   c + QPointF(std::cos(a) * r * 1.6, std::sin(a) * r * 1.6));
    }
    QPainterPath book;
    const double y = box.bottom() - 2;
    // The book outline starts at the spine top, goes out to the left edge and back along a lower
    // curve. It does the same on the right, then closes down the spine with a white fill.
    book.moveTo(box.center().x(), y - box.height() * 0.25);
    book.quadTo(box.left() + box.width() * 0.3, y - box.height() * 0.35, box.left() + 4, y - box.height() * 0.2);
    book.lineTo(box.left() + 4, y);
    book.quadTo(box.left() + box.width() * 0.3, y - box.height() * 0.15, box.center().x(), y);
    book.quadTo(box.right() - box.width() * 0.3, y - box.height() * 0.15, box.right() - 4, y);
    book.lineTo(box.right() - 4, y - box.height() * 0.2);
    book.quadTo(box.right() - box.width() * 0.3, y - box.height() * 0.35, box.center().x(), y - box.height() * 0.25);
    book.lineTo(box.center().x(), y);
    p.setBrush(Qt::white);
    p.drawPath(book);
    p.restore();
}
