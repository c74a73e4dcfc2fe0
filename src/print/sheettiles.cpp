/*
 * Prints a Sheet over across × down pages, with both counts clamped to at least 1. paintPage maps
 * each page number to one tile, then scales, shifts and clips the painter so that the sheet's own
 * draw() lands only that tile on the page.
 */
#include "print/sheettiles.h"

#include <QPainter>

#include "print/sheet.h"

SheetTiles::SheetTiles(const Sheet& sheet, const QString& title, int across, int down,
                       QPageLayout::Orientation orientation)
    : m_sheet(sheet), m_title(title), m_across(pagesOrOne(across)), m_down(pagesOrOne(down)),
      m_orientation(orientation)
{
}

void SheetTiles::paintPage(QPainter& painter, int page) const
{
    const QSizeF pageArea = pageSize() - QSizeF(2 * Margin, 2 * Margin);
    const QSizeF sheet = m_sheet.size();
    const double tileWidth = sheet.width() / m_across;
    const double tileHeight = sheet.height() / m_down;
    // Pages fill a column first: with down = 2, page 3 is column 1, row 1.
    const int column = page / m_down;
    const int row = page % m_down;
    const QRectF tile(column * tileWidth, row * tileHeight, tileWidth, tileHeight);
    painter.save();
    painter.translate(Margin, Margin);
    painter.scale(pageArea.width() / tileWidth, pageArea.height() / tileHeight);
    painter.translate(-tile.topLeft());
    painter.setClipRect(tile);
    m_sheet.draw(painter);
    painter.restore();
}
