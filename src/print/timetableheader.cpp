#include "print/timetableheader.h"

#include <QFontMetricsF>
#include <QPainter>

#include "print/painttext.h"
#include "print/printfont.h"

namespace {

constexpr double SmallestSize = 6;

// The font of `size` made smaller until `text` is no wider than `room`.
QFont fittedFont(const QString& text, double size, double room)
{
    QFont f = PrintFont::font(size, true);
    while (PaintText::width(f, text) > room && f.pixelSize() > SmallestSize)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

double lineHeight(const QFont& font)
{
    return QFontMetricsF(font).height();
}

}  // namespace

TimetableHeader::TimetableHeader(const QStringList& lines, const QString& school, const QString& year, double width)
{
    double rightWidth = 0;
    double y = 0;
    for (const QString& line : lines) {
        const QFont f = fittedFont(line, LineSize, width);
        const double h = lineHeight(f);
        if (!line.isEmpty()) {
            const double w = std::min(PaintText::width(f, line), width);
            m_texts << Text{line, f, QRectF(width - w, y, w, h)};
            rightWidth = std::max(rightWidth, w);
        }
        y += h;
    }
    const double linesBottom = y;

    const QFont schoolFont = fittedFont(school, SchoolSize, width);
    const QFont yearFont = fittedFont(year, YearSize, width);
    const double schoolWidth = std::min(PaintText::width(schoolFont, school), width);
    const double yearWidth = std::min(PaintText::width(yearFont, year), width);
    // Centred on the page, a text stays clear of the lines at the right when
    // it is no wider than the middle left between them and their mirror.
    const double middle = rightWidth > 0 ? width - 2 * (rightWidth + Gap) : width;
    const bool beside = std::max(schoolWidth, yearWidth) <= middle;
    double top = beside ? 0 : linesBottom;
    auto centred = [&](const QString& text, const QFont& font, double w) {
        if (text.isEmpty())
            return;
        const double h = lineHeight(font);
        m_texts << Text{text, font, QRectF((width - w) / 2, top, w, h)};
        top += h;
    };
    centred(school, schoolFont, schoolWidth);
    centred(year, yearFont, yearWidth);
    m_height = std::max(linesBottom, top);
}

void TimetableHeader::paint(QPainter& painter, const QPointF& origin) const
{
    painter.save();
    for (const Text& t : m_texts) {
        painter.setFont(t.font);
        QString shown = t.text;
        if (PaintText::width(t.font, shown) > t.box.width())
            shown = QFontMetricsF(t.font).elidedText(shown, Qt::ElideRight, t.box.width());
        // A little room either side: the box is exactly as wide as the text.
        PaintText::draw(painter, t.box.translated(origin).adjusted(-1, 0, 1, 0), shown, Qt::AlignCenter);
    }
    painter.restore();
}
