#include "print/painttext.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace PaintText {

namespace {

// A picture (the print preview records its pages in pictures) keeps a text
// as runs of characters and lays each run out again, left to right, when it
// is played: brackets at the ends of an Arabic run come out the wrong way
// round. There the text goes as the outlines of its glyphs, laid out once.
bool layoutIsReplayed(QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Picture;
}

void drawOutlines(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment align)
{
    QTextLayout layout(text, painter.font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    if (!line.isValid())
        return;

    const double width = line.naturalTextWidth();
    double x = box.left();
    if (align & Qt::AlignRight)
        x = box.right() - width;
    else if (align & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    double y = box.top();
    if (align & Qt::AlignBottom)
        y = box.bottom() - line.height();
    else if (align & Qt::AlignVCenter)
        y = box.top() + (box.height() - line.height()) / 2;

    QPainterPath outlines;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            outlines.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    outlines.translate(x, y);
    painter.fillPath(outlines, painter.pen().brush());
}

}  // namespace

void draw(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment align)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setLayoutDirection(Qt::RightToLeft);
    if (layoutIsReplayed(painter))
        drawOutlines(painter, box, text, align);
    else
        painter.drawText(box, int(align | Qt::AlignAbsolute | Qt::TextSingleLine), text);
    painter.restore();
}

void fit(QPainter& painter, const QRectF& box, const QString& text, double minSize, Qt::Alignment align)
{
    if (text.isEmpty())
        return;
    painter.save();
    QFont f = painter.font();
    while (width(f, text) > box.width() && f.pixelSize() > minSize)
        f.setPixelSize(f.pixelSize() - 1);
    painter.setFont(f);
    const QString shown = width(f, text) > box.width()
        ? QFontMetricsF(f).elidedText(text, Qt::ElideRight, box.width())
        : text;
    draw(painter, box, shown, align);
    painter.restore();
}

double width(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

double height(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).boundingRect(text).height();
}

}  // namespace PaintText
