#pragma once

#include <QSizeF>

class QPainter;

// A sheet drawn in its own pixels: the screens show it with scroll bars and
// print it cut into tiles (SheetTiles); both call draw().
class Sheet {
public:
    virtual ~Sheet() = default;
    virtual QSizeF size() const = 0;
    virtual void draw(QPainter& painter) const = 0;
};
