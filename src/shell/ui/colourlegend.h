#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

// What the colours of a week grid mean: one swatch per colour, painted as the
// grid paints its cells, with its caption beside it, laid out in rows of
// `perRow`. The swatches are LEGEND_SWATCH_<i>, the captions LEGEND_TEXT_<i>.
class ColourLegend : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QColor background;
        QColor text;        // invalid: the grid's normal text colour
        QString sample;     // what the swatch shows, in the text colour
        QString caption;
    };

    ColourLegend(const QList<Entry>& entries, int perRow, QWidget* parent = nullptr);

    const QList<Entry>& entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};
