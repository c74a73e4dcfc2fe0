/*
 * Builds a fixed week grid of QLabel cells. Period headers run across the top, day names down the
 * side, a count column on the right, and one framed cell per slot code is placed through
 * Slot::fromCode. layOut hides the days, periods and cells beyond the school's size. setCell and
 * selectSlot draw a cell's content and the thicker frame of the selected cell. One event filter on
 * every cell turns left presses, Delete, and drags in DragFormat into the cellClicked,
 * deletePressed and teacherDropped signals.
 */
#include "waiting/ui/waitgrid.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "core/days.h"
#include "core/slot.h"

WaitGrid::WaitGrid(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(1);
    // Row 0 holds the period headers, with period p in column p. Column 0 is left for the day
    // names.
    for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p) {
        auto* label = new QLabel(QStringLiteral("حصة ") + QString::number(p), this);
        label->setObjectName(QStringLiteral("CLASS_%1").arg(p));
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, 0, p);
        m_periods << label;
    }
    for (int d = 0; d < Slot::DaysMax; ++d) {
        auto* day = new QLabel(this);
        day->setObjectName(QStringLiteral("DAY_1_%1").arg(d + 1));
        grid->addWidget(day, d + 1, 0);
        m_dayNames << day;
        auto* count = new QLabel(this);
        count->setObjectName(QStringLiteral("CLASS_COUNT_%1").arg(d + 1));
        count->setAlignment(Qt::AlignCenter);
        count->setMinimumWidth(24);
        // The count of each day sits in the column just right of the last period.
        grid->addWidget(count, d + 1, Slot::PeriodsPerDayMax + 1);
        m_counts << count;
    }
    for (int s = 1; s <= Slot::CodeMax; ++s) {
        auto* cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("CLASS_DATA_%1").arg(s));
        cell->setAlignment(Qt::AlignCenter);
        cell->setFrameShape(QFrame::Box);
        cell->setAutoFillBackground(true);
        cell->setFixedSize(62, 26);
        cell->setAcceptDrops(true);
        // ClickFocus gives the clicked cell keyboard focus, so that Delete reaches the filter with
        // the right slot.
        cell->setFocusPolicy(Qt::ClickFocus);
        cell->installEventFilter(this);
        const Slot slot = Slot::fromCode(s);
        // Days start at 0 and so are moved down one row below the headers. Periods start at 1 and
        // are used directly as the column.
        grid->addWidget(cell, slot.day + 1, slot.period);
        m_cells << cell;
    }
}

void WaitGrid::layOut(int days, int periodsPerDay, const QList<int>& shownPeriods)
{
    for (int d = 0; d < Slot::DaysMax; ++d) {
        m_dayNames[d]->setText(dayNameOfNumber(d + 1));
        m_dayNames[d]->setVisible(d < days);
        m_counts[d]->setVisible(d < days);
        m_counts[d]->clear();
    }
    for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p)
        m_periods[p - 1]->setVisible(p <= periodsPerDay);
    for (int s = 1; s <= Slot::CodeMax; ++s) {
        const Slot slot = Slot::fromCode(s);
        // A cell shows only when its day is within days and its period is at most that day's
        // shownPeriods entry. A missing entry gives 0 and hides the day. For example, with
        // shownPeriods {7,7,7,7,6}, period 7 of day 4 is hidden. periodsPerDay affects only the
        // headers.
        m_cells[s - 1]->setVisible(slot.day < days && slot.period <= shownPeriods.value(slot.day));
    }
}

bool WaitGrid::isShown(int slot) const
{
    // Tests isHidden rather than isVisible, so the result does not depend on whether the grid
    // itself is on screen.
    return !m_cells[slot - 1]->isHidden();
}

void WaitGrid::setCell(int slot, const QString& text, const QColor& textColour, const QColor& background)
{
    QLabel* c = m_cells[slot - 1];
    c->setText(text);
    QPalette pal = c->palette();
    pal.setColor(QPalette::WindowText, textColour);
    pal.setColor(QPalette::Window, background);
    c->setPalette(pal);
    // Redrawing a cell keeps the frame of width 2 on the selected cell.
    c->setLineWidth(slot == m_selected ? 2 : 1);
}

void WaitGrid::setDayCount(int day, const QString& text)
{
    m_counts[day]->setText(text);
}

// A slot of 0 clears the selection. The previous cell's frame goes back to width 1 before the new
// one is thickened.
void WaitGrid::selectSlot(int slot)
{
    const int before = m_selected;
    m_selected = slot;
    if (before)
        m_cells[before - 1]->setLineWidth(1);
    if (slot)
        m_cells[slot - 1]->setLineWidth(2);
}

bool WaitGrid::eventFilter(QObject* watched, QEvent* event)
{
    // indexOf gives -1 for any object that is not a cell, which makes the slot 0.
    const int slot = int(m_cells.indexOf(static_cast<QLabel*>(watched))) + 1;
    if (slot <= 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Only a left press selects the cell. Other buttons fall through to the default handling.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            selectSlot(slot);
            emit cellClicked(slot);
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            emit deletePressed(slot);
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // DragMove is accepted as well as DragEnter, so the drop stays allowed while the pointer
        // moves over the cell.
        if (drag->mimeData()->hasFormat(QLatin1String(DragFormat))) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasFormat(QLatin1String(DragFormat))) {
            drop->acceptProposedAction();
            // The payload is read back as an integer, and text that is not a number gives 0.
            emit teacherDropped(slot, drop->mimeData()->data(QLatin1String(DragFormat)).toInt());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
