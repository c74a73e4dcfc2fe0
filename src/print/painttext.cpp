#include "print/painttext.h"

#include <QFontMetricsF>
#include <QPainter>

namespace PaintText {

void draw(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment align)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setLayoutDirection(Qt::RightToLeft);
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
