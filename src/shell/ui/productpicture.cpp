/*
 * Paints the program's pictures with QPainter at run time. productPicture draws a fixed 560 by 300
 * pixmap: a gradient background, a shadowed card holding a coloured week grid, and beside it the
 * title, an accent rule and a motto set right to left. programIcon draws the same grid in 16, 32
 * and 64 pixel sizes into one icon. Both use drawGrid and the shared palette constants, so the
 * icon and the card colour their cells by the same rule.
 */
#include "shell/ui/productpicture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Ink(0x1d, 0x3b, 0x53);
const QColor Paper(0xfb, 0xf7, 0xee);
const QColor Lessons[] = {QColor(0x2a, 0x9d, 0x8f), QColor(0xe9, 0xc4, 0x6a), QColor(0xf4, 0xa2, 0x61),
                          QColor(0xe7, 0x6f, 0x51), QColor(0x8a, 0xb1, 0x7d)};

// A week grid of `rows` x `cols` cells in `area`, some cells filled as lessons.
void drawGrid(QPainter& p, const QRectF& area, int rows, int cols, qreal gap, qreal radius)
{
    // Cells share the area left after the gaps: the card's 222 by 192 inner area, with 7 columns,
    // 6 rows and a gap of 5, gives cells of about 27.4 by 27.8.
    const qreal w = (area.width() - gap * (cols - 1)) / cols;
    const qreal h = (area.height() - gap * (rows - 1)) / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QRectF cell(area.left() + c * (w + gap), area.top() + r * (h + gap), w, h);
            // A fixed pattern: most cells hold a lesson, a few stay free.
            const int k = (r * 7 + c * 3) % 9;
            // A k below 5 picks a lesson colour and 5 to 8 leaves the cell blank; for example r=0,
            // c=1 gives k=3, and r=1, c=0 gives k=7, a blank cell.
            QColor fill = k < 5 ? Lessons[k] : Paper;
            // The top row is always a lighter ink header, whatever the pattern gives.
            if (r == 0)
                fill = Ink.lighter(160);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawRoundedRect(cell, radius, radius);
        }
    }
}

}  // namespace

QPixmap productPicture(const QString& title)
{
    const QSize size(560, 300);
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x26, 0x46, 0x53));
    sky.setColorAt(1, Ink);
    p.fillRect(pixmap.rect(), sky);

    // The timetable card on the left.
    const QRectF card(28, 40, 250, 220);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // A translucent copy offset by 5 and 6 pixels is drawn first, so it shows as the card's
    // shadow.
    p.drawRoundedRect(card.translated(5, 6), 12, 12);
    p.setBrush(Paper);
    p.drawRoundedRect(card, 12, 12);
    drawGrid(p, card.adjusted(14, 14, -14, -14), 6, 7, 5, 4);

    // The title, a line under it and a motto, on the right, set right to left.
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    const qreal right = size.width() - 24;
    // The text column runs from 24 pixels right of the card to 24 pixels from the edge: 536 minus
    // 302 gives 234 pixels.
    const qreal width = right - (card.right() + 24);

    QFont titleFont = QApplication::font();
    titleFont.setPointSizeF(26);
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(Paper);
    // Measures the wrapped title against the full height only to learn how tall it is; nothing is
    // drawn here.
    const QRectF title_ = p.boundingRect(QRectF(right - width, 0, width, size.height()), title, option);
    QFont small = QApplication::font();
    small.setPointSizeF(13);
    const qreal mottoHeight = QFontMetricsF(small).lineSpacing() * 2;
    // Centres vertically the block made of the title, 24 pixels for the rule and its spacing, and
    // two motto lines.
    const qreal top = (size.height() - title_.height() - 24 - mottoHeight) / 2;
    p.drawText(QRectF(right - width, top, width, title_.height()), title, option);

    const qreal lineY = top + title_.height() + 10;
    p.setPen(QPen(Lessons[1], 3));
    // A 150-pixel accent rule running left from the right edge, 10 pixels below the title.
    p.drawLine(QPointF(right, lineY), QPointF(right - 150, lineY));

    p.setFont(small);
    p.setPen(Paper.darker(115));
    p.drawText(QRectF(right - width, lineY + 12, width, mottoHeight + 8),
               QStringLiteral("الفصول والمدرسون والحصص في جدول واحد"), option);
    p.end();
    return pixmap;
}

QIcon programIcon()
{
    QIcon icon;
    // Each size is painted on its own and added, so the icon holds three pixmaps.
    for (int side : {16, 32, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawRoundedRect(QRectF(0, 0, side, side), side / 6.0, side / 6.0);
        const qreal m = side / 8.0;
        // Margin, gap and radius scale with the side; at 64 pixels this gives a 48-pixel grid of 3
        // by 3 with 4-pixel gaps.
        drawGrid(p, QRectF(m, m, side - 2 * m, side - 2 * m), 3, 3, side / 16.0, side / 32.0);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
