#pragma once

#include <QRectF>
#include <QString>

class QFont;
class QPainter;

// Text drawn right to left at a fixed place. Right-to-left painting swaps
// AlignLeft and AlignRight, so every alignment here is absolute.
namespace PaintText {
// Draws `text` in `box` (Qt::AlignRight: ending at the box's right edge).
void draw(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment align = Qt::AlignCenter);
// Draws `text` in `box` with the painter's font made smaller, down to
// `minSize` pixels, until it fits, then elided.
void fit(QPainter& painter, const QRectF& box, const QString& text, double minSize,
         Qt::Alignment align = Qt::AlignCenter);
// Width and height of a text in a font, in the font's units.
double width(const QFont& font, const QString& text);
double height(const QFont& font, const QString& text);
}  // namespace PaintText
