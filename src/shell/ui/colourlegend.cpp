/*
 * Builds the legend once, in the constructor. Each entry becomes a coloured swatch label and a
 * caption label in a small row layout. Each row layout goes into a grid that wraps after a set
 * number of columns.
 */
#include "shell/ui/colourlegend.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
QString cssColour(const QColor& c)
{
    // Only red, green and blue reach the style sheet, so an entry's alpha is dropped.
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}
}  // namespace

ColourLegend::ColourLegend(const QList<Entry>& entries, int perRow, QWidget* parent)
    : QWidget(parent), m_entries(entries)
{
    setObjectName(QStringLiteral("COLOUR_LEGEND"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    // A perRow of zero or less becomes one column, which also keeps the division and remainder
    // below away from zero.
    const int columns = std::max(1, perRow);
    for (int i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        auto* swatch = new QLabel(e.sample, this);
        swatch->setObjectName(QStringLiteral("LEGEND_SWATCH_%1").arg(i));
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFixedSize(fontMetrics().height() + 8, fontMetrics().height());
        swatch->setStyleSheet(QStringLiteral("background: %1; color: %2; border: 1px solid rgb(128,0,128);")
                                  .arg(cssColour(e.background),
                                       e.text.isValid() ? cssColour(e.text) : QStringLiteral("palette(button-text)")));
        auto* caption = new QLabel(e.caption, this);
        caption->setObjectName(QStringLiteral("LEGEND_TEXT_%1").arg(i));
        auto* item = new QHBoxLayout;
        item->setSpacing(4);
        item->addWidget(swatch);
        item->addWidget(caption);
        item->addStretch();
        // Entries fill row by row: with 3 columns, entry 4 lands at row 4/3 = 1, column 4%3 = 1.
        grid->addLayout(item, i / columns, i % columns);
    }
}
