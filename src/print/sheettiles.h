#pragma once

#include "print/printable.h"

class Sheet;

// A sheet printed over `across` × `down` pages: each tile is stretched over
// the page less 200 twips (10 points) at every edge and drawn through a
// transform and a clip, column of tiles by column from the left, each column
// from the top.
class SheetTiles : public Printable {
public:
    SheetTiles(const Sheet& sheet, const QString& title, int across, int down, QPageLayout::Orientation orientation);

    QString title() const override { return m_title; }
    QPageLayout::Orientation orientation() const override { return m_orientation; }
    int pageCount() const override { return m_across * m_down; }
    void paintPage(QPainter& painter, int page) const override;

    static constexpr double Margin = 10;   // 200 twips

    // The page counts accept 1 and more; anything less is 1.
    static int pagesOrOne(int value) { return value < 1 ? 1 : value; }

private:
    const Sheet& m_sheet;
    QString m_title;
    int m_across;
    int m_down;
    QPageLayout::Orientation m_orientation;
};
