#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// The page header of the printed timetables: the header lines L_1 … L_4
// stacked at the right, the school name and the year centred. Every text has
// a box of its own, as wide as the text and as high as its font's line, and
// no two boxes meet: when the centred texts would reach the lines at the
// right, they go under them. A text wider than the page is made smaller.
class TimetableHeader {
public:
    struct Text {
        QString text;
        QFont font;
        QRectF box;   // from the header's top-left, in page units
    };

    // `lines` holds L_1 … L_4; `width` is the width of the page's body.
    TimetableHeader(const QStringList& lines, const QString& school, const QString& year, double width);

    double height() const { return m_height; }
    // The texts that are not empty, the header lines first.
    const QList<Text>& texts() const { return m_texts; }
    // Draws the header with its top-left at `origin`.
    void paint(QPainter& painter, const QPointF& origin) const;

    static constexpr double LineSize = 10;     // L_1 … L_4
    static constexpr double SchoolSize = 14;
    static constexpr double YearSize = 12;
    static constexpr double Gap = 8;           // between the lines at the right and the centred texts

private:
    QList<Text> m_texts;
    double m_height = 0;
};
