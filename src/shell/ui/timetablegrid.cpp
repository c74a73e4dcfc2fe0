#include "shell/ui/timetablegrid.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

#include "core/days.h"
#include "core/slot.h"

namespace {

QString rgb(int r, int g, int b)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(r).arg(g).arg(b);
}

QString background(TimetableGrid::Shade shade)
{
    switch (shade) {
    case TimetableGrid::Shade::Picked:
        return rgb(255, 0, 0);
    case TimetableGrid::Shade::Exchange:
        return rgb(128, 128, 0);
    case TimetableGrid::Shade::ThreeWay:
        return rgb(255, 255, 0);
    case TimetableGrid::Shade::HasExchange:
        return rgb(192, 255, 192);
    case TimetableGrid::Shade::Normal:
        break;
    }
    return rgb(0, 192, 192);
}

QLabel* header(QWidget* parent, const QString& name, const QString& text, const QString& colour)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    return l;
}

}  // namespace

TimetableGrid::TimetableGrid(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PIC_1"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("TimetableGrid { background: %1; }").arg(rgb(128, 0, 128)));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(4, 4, 4, 4);

    m_dayHeaders[0] = header(this, QStringLiteral("DAY_1_0"), QString(), rgb(0, 0, 128));
    grid->addWidget(m_dayHeaders[0], 0, 0);
    for (int k = 1; k <= Slot::DaysMax; ++k) {
        m_dayHeaders[k] = header(this, QStringLiteral("DAY_1_%1").arg(k), dayNameOfNumber(k), rgb(0, 0, 128));
        grid->addWidget(m_dayHeaders[k], k, 0);
    }
    for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p) {
        m_periodHeaders[p] = header(this, QStringLiteral("CLASS_%1").arg(p), QStringLiteral("حصة %1").arg(p), rgb(128, 0, 0));
        grid->addWidget(m_periodHeaders[p], 0, p);
    }
    for (int d = 0; d < Slot::DaysMax; ++d)
        for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p) {
            const int s = slotOf(d, p);
            auto* cell = new QLabel(this);
            cell->setObjectName(QStringLiteral("CLASS_DATA_%1").arg(s));
            cell->setAlignment(Qt::AlignCenter);
            cell->setWordWrap(true);
            cell->setMinimumSize(48, 34);
            cell->installEventFilter(this);
            m_cells[s] = cell;
            grid->addWidget(cell, d + 1, p);
            paint(s);
        }
    layOut(Slot::DaysMax, Slot::PeriodsPerDayMax);
}

void TimetableGrid::layOut(int days, int periods)
{
    m_days = days;
    m_periods = periods;
    for (int k = 1; k <= Slot::DaysMax; ++k) {
        m_dayHeaders[k]->setText(dayNameOfNumber(k));
        m_dayHeaders[k]->setVisible(k <= days);
    }
    for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p)
        m_periodHeaders[p]->setVisible(p <= periods);
    for (int d = 0; d < Slot::DaysMax; ++d)
        for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p)
            m_cells[slotOf(d, p)]->setVisible(d < days && p <= periods);
    clearTexts();
}

std::vector<int> TimetableGrid::shownSlots() const
{
    std::vector<int> out;
    for (int d = 0; d < m_days; ++d)
        for (int p = 1; p <= m_periods; ++p)
            out.push_back(slotOf(d, p));
    return out;
}

bool TimetableGrid::isShown(int slot) const
{
    return slot >= 1 && slot <= Slot::CodeMax && dayOfSlot(slot) < m_days && periodOfSlot(slot) <= m_periods;
}

void TimetableGrid::clearTexts()
{
    for (int s : shownSlots())
        m_cells[s]->clear();
}

void TimetableGrid::resetShades()
{
    for (int s : shownSlots()) {
        m_shades[s] = Shade::Normal;
        m_highlighted[s] = false;
        m_cells[s]->setToolTip(QString());
        paint(s);
    }
}

void TimetableGrid::setText(int slot, const QString& text)
{
    m_cells[slot]->setText(text);
}

QString TimetableGrid::text(int slot) const
{
    return m_cells[slot]->text();
}

void TimetableGrid::setShade(int slot, Shade shade)
{
    m_shades[slot] = shade;
    paint(slot);
}

void TimetableGrid::setToolTipOf(int slot, const QString& tip)
{
    m_cells[slot]->setToolTip(tip);
}

void TimetableGrid::setTextHighlighted(int slot, bool on)
{
    m_highlighted[slot] = on;
    paint(slot);
}

void TimetableGrid::paint(int slot)
{
    m_cells[slot]->setStyleSheet(QStringLiteral("background: %1; color: %2;")
                                     .arg(background(m_shades[slot]),
                                          m_highlighted[slot] ? rgb(255, 255, 0) : QStringLiteral("palette(button-text)")));
}

void TimetableGrid::acceptLineDrops(bool on)
{
    for (int s = 1; s <= Slot::CodeMax; ++s)
        if (m_cells[s])
            m_cells[s]->setAcceptDrops(on);
}

QString TimetableGrid::slotName(int slot) const
{
    return m_dayHeaders[dayOfSlot(slot) + 1]->text() + QLatin1Char(' ') + m_periodHeaders[periodOfSlot(slot)]->text();
}

bool TimetableGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label)
        return QFrame::eventFilter(watched, event);
    int slot = 0;
    for (int s = 1; s <= Slot::CodeMax; ++s)
        if (m_cells[s] == label)
            slot = s;
    if (!slot)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        emit cellDoubleClicked(slot);
        return true;
    case QEvent::MouseButtonPress:
        emit cellPressed(slot, static_cast<QMouseEvent*>(event)->button());
        return true;
    case QEvent::DragEnter: {
        auto* e = static_cast<QDragEnterEvent*>(event);
        if (e->mimeData()->hasFormat(QString::fromLatin1(lineMimeType())))
            e->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (!e->mimeData()->hasFormat(QString::fromLatin1(lineMimeType())))
            return true;
        e->acceptProposedAction();
        emit cellDropped(slot);
        return true;
    }
    default:
        return QFrame::eventFilter(watched, event);
    }
}
