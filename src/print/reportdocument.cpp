/*
 * Lays out and paints a banded report. paginate splits the bands into pages lazily and caches them
 * in m_pages; a header or band change drops that cache. pageCount, pages and paintPage all
 * paginate first, so the page total is known while any footer is drawn. Each page paints the
 * header, then its bands stacked down from the body top, then a footer with the page number and
 * the print date.
 */
#include "print/reportdocument.h"

#include <QPainter>

#include "print/painttext.h"
#include "print/printfont.h"
#include "store/installsettings.h"

ReportDocument::ReportDocument(const QString& title, QPageLayout::Orientation orientation)
    : m_title(title), m_orientation(orientation), m_date(QDate::currentDate())
{
    // The default header fits in 56 units: the application title on a 16-unit line, the title in
    // bold 16 at 18 units down, and a rule 4 units above the bottom.
    m_headerHeight = 56;
    m_header = [title](QPainter& p, const QRectF& r) {
        p.setFont(PrintFont::font(TextSize));
        PaintText::draw(p, QRectF(r.left(), r.top(), r.width(), 16), applicationTitle(), Qt::AlignCenter);
        p.setFont(PrintFont::font(16, true));
        PaintText::draw(p, QRectF(r.left(), r.top() + 18, r.width(), 26), title, Qt::AlignCenter);
        p.drawLine(QPointF(r.left(), r.bottom() - 4), QPointF(r.right(), r.bottom() - 4));
    };
}

void ReportDocument::setPageHeader(double height, BandPainter paint)
{
    m_headerHeight = height;
    m_header = std::move(paint);
    // A new header height moves the body, so the cached pages are dropped.
    m_paginated = false;
}

void ReportDocument::addBand(ReportBand band)
{
    m_bands << std::move(band);
    m_paginated = false;
}

QRectF ReportDocument::bodyRect() const
{
    const QSizeF size = pageSize();
    const double top = Margin + m_headerHeight;
    // Example: portrait A4 of about 842 units with the default header gives top = 28 + 56 = 84 and
    // height of about 842 - 28 - 24 - 84 = 706.
    return QRectF(Margin, top, size.width() - 2 * Margin, size.height() - Margin - FooterHeight - top);
}

void ReportDocument::paginate() const
{
    if (m_paginated)
        return;
    m_pages.clear();
    // The first page exists before any band is placed, so a report without bands still counts one
    // page.
    m_pages << QList<int>();
    const double room = bodyRect().height();
    double used = 0;
    for (int i = 0; i < m_bands.size(); ++i) {
        const ReportBand& b = m_bands[i];
        // Headers keep the headers after them and the first band that is
        // no header on their page.
        double need = b.height;
        // need adds the following bands for as long as each one keeps with the next, stopping at
        // the last band. Example: header A (keepWithNext, 20) followed by detail B (15) needs 35
        // at A, so with only 30 left both move to a new page.
        for (int k = i; m_bands[k].keepWithNext && k + 1 < m_bands.size(); ++k)
            need += m_bands[k + 1].height;
        const bool pageHasBands = !m_pages.last().isEmpty();
        // A page never stays empty: the first band on a page is placed even if it asks for a new
        // page or is taller than the room. Such a band runs past the body's bottom.
        if (pageHasBands && (b.newPageBefore || used + need > room)) {
            m_pages << QList<int>();
            used = 0;
        }
        m_pages.last() << i;
        // Only the band's own height is counted; the kept bands add theirs when they are placed.
        used += b.height;
    }
    m_paginated = true;
}

const QList<QList<int>>& ReportDocument::pages() const
{
    paginate();
    return m_pages;
}

int ReportDocument::pageCount() const
{
    paginate();
    return int(m_pages.size());
}

void ReportDocument::paintPage(QPainter& painter, int page) const
{
    paginate();
    // A page number out of range draws nothing.
    if (page < 0 || page >= m_pages.size())
        return;
    const QSizeF size = pageSize();
    const double width = size.width() - 2 * Margin;
    painter.save();
    painter.setPen(QPen(Qt::black, 0.6));
    m_header(painter, QRectF(Margin, Margin, width, m_headerHeight));

    double y = bodyRect().top();
    for (int i : m_pages[page]) {
        const ReportBand& b = m_bands[i];
        // Each band gets the standard font inside its own save and restore, so its pen and font
        // changes do not reach the next band or the footer.
        painter.save();
        painter.setFont(PrintFont::font(TextSize));
        b.paint(painter, QRectF(Margin, y, width, b.height));
        painter.restore();
        y += b.height;
    }

    const QRectF footer(Margin, size.height() - Margin - FooterHeight, width, FooterHeight);
    painter.drawLine(footer.topLeft(), footer.topRight());
    painter.setFont(PrintFont::font(TextSize));
    const QRectF line(footer.left(), footer.top() + 4, footer.width(), FooterHeight - 4);
    // Page number (1-based) and total go on the right of the footer line, the date on the left of
    // the same line.
    PaintText::draw(painter, line,
                    QStringLiteral("صفحة رقم %1 من %2").arg(page + 1).arg(m_pages.size()),
                    Qt::AlignRight | Qt::AlignVCenter);
    PaintText::draw(painter, line, m_date.toString(QStringLiteral("yyyy/MM/dd")), Qt::AlignLeft | Qt::AlignVCenter);
    painter.restore();
}

QList<QRectF> columnRects(const QRectF& band, const QList<ReportColumn>& columns)
{
    QList<QRectF> rects;
    // Columns run right to left from the band's right edge, each spanning the band's full height.
    // Example: a band ending at 567 with widths 100 and 50 gives x 467 to 567, then 417 to 467.
    // Widths adding up to more than the band run past its left edge.
    double right = band.right();
    for (const ReportColumn& c : columns) {
        rects << QRectF(right - c.width, band.top(), c.width, band.height());
        right -= c.width;
    }
    return rects;
}
