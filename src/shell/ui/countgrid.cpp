/*
 * Implements the stepping grid. A click, the counted second click of a double click, or the space
 * bar all lead to actOn. actOn reads the cell, applies its column's rule and emits edited with the
 * change. Items are created on first write as centred, non-editable cells. Each row's key lives in
 * the user data of its vertical header item, so lookups by key follow the row.
 */
#include "shell/ui/countgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "shell/ui/countgridmode.h"
#include "shell/ui/screenpattern.h"

int CountGrid::steppedCount(int value, bool add, int step)
{
    if (add)
        return value + step;
    // Subtracting clamps at 0: 2 minus a step of 5 gives 0, not -3.
    return std::max(0, value - step);
}

QString CountGrid::toggledText(const QString& text, const QString& first, const QString& second)
{
    // Any text but first turns into first, so an unexpected text settles on first before it starts
    // alternating.
    return text == first ? second : first;
}

CountGrid::CountGrid(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The header's own floor is the font's widest glyph, which in an Arabic
    // font is wider than a count column: the screens' widths would not hold.
    horizontalHeader()->setMinimumSectionSize(horizontalHeader()->fontMetrics().height());
    // Every single click goes straight to actOn; its result is not used here.
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) { actOn(row, col); });
}

void CountGrid::setColumns(const QList<Column>& columns)
{
    m_columns = columns;
    // Only the column count follows the rule list; the row count is left as it is.
    setColumnCount(int(columns.size()));
}

void CountGrid::setColumnWidthTwips(int col, int twips)
{
    setColumnWidth(col, ScreenPattern::pixels(twips));
}

void CountGrid::widenToText()
{
    for (int c = 0; c < columnCount(); ++c) {
        const int wanted = std::max(horizontalHeader()->sectionSizeHint(c), sizeHintForColumn(c));
        if (wanted > columnWidth(c))
            setColumnWidth(c, wanted);
    }
}

void CountGrid::showRows(int rows)
{
    // Takes the larger of the header's minimum and hinted heights, so a header not yet laid out
    // still counts. Each row counts at the default section height, and the frame is added on both
    // sides.
    const int header = std::max(horizontalHeader()->minimumHeight(), horizontalHeader()->sizeHint().height());
    setMinimumHeight(header + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth());
}

void CountGrid::setCellText(int row, int col, const QString& text)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        // Without ItemIsEditable, the text changes only through setCellText.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        it->setTextAlignment(Qt::AlignCenter);
        setItem(row, col, it);
    }
    it->setText(text);
}

QString CountGrid::cellText(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

int CountGrid::cellNumber(int row, int col) const
{
    // A blank or non-numeric cell reads as 0, since toInt gives 0 when it fails.
    return cellText(row, col).trimmed().toInt();
}

bool CountGrid::actOn(int row, int col)
{
    // Out-of-range rows or columns, including a column with no rule set, change nothing.
    if (row < 0 || row >= rowCount() || col < 0 || col >= m_columns.size())
        return false;
    const QString text = cellText(row, col);
    // The lock applies only when one was set, so an empty lock text never matches.
    if (text.isEmpty() || (!m_locked.isEmpty() && text == m_locked))
        return false;
    const Column& c = m_columns[col];
    switch (c.kind) {
    case Column::Fixed:
        return false;
    case Column::Count: {
        const int before = cellNumber(row, col);
        // Without a mode box the direction is always up.
        const int after = steppedCount(before, !m_mode || m_mode->adds(), c.step);
        // The cell is left alone only when the number held still and the cell already reads it.
        // For example, "x" in subtract mode is rewritten as "0" and reported with a delta of 0.
        if (after == before && text == QString::number(after))
            return false;
        setCellText(row, col, QString::number(after));
        emit edited(row, col, after - before);
        return true;
    }
    case Column::Toggle:
        setCellText(row, col, toggledText(text, c.first, c.second));
        emit edited(row, col, 0);
        return true;
    }
    return false;
}

void CountGrid::setRowKey(int row, qint64 key)
{
    // Kept on the row's header item, so it moves with the row.
    auto* it = verticalHeaderItem(row);
    if (!it) {
        it = new QTableWidgetItem;
        setVerticalHeaderItem(row, it);
    }
    it->setData(Qt::UserRole, key);
}

qint64 CountGrid::rowKey(int row) const
{
    const QTableWidgetItem* it = verticalHeaderItem(row);
    return it && it->data(Qt::UserRole).isValid() ? it->data(Qt::UserRole).toLongLong() : -1;
}

int CountGrid::rowOfKey(qint64 key) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (rowKey(row) == key)
            return row;
    }
    return -1;
}

void CountGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The view swallows the second click of a quick pair; here it is a click
    // like the first, so fast clicking steps a count once per click.
    bool doubleClicked = false;
    // The lambda records whether the base handler reports a double click. It is disconnected right
    // after, so the reference to the local flag never outlives this call.
    const auto seen = connect(this, &QAbstractItemView::doubleClicked, this, [&doubleClicked] { doubleClicked = true; });
    QTableWidget::mouseDoubleClickEvent(event);
    disconnect(seen);
    if (!doubleClicked || event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        actOn(index.row(), index.column());
}

void CountGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        const int col = currentColumn();
        // Space is consumed even on columns without spaceBar, so it never reaches the base view's
        // key handling.
        if (col >= 0 && col < m_columns.size() && m_columns[col].spaceBar)
            actOn(currentRow(), col);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
