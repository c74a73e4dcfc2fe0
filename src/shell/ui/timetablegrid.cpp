#include "shell/ui/timetablegrid.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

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
        // White on the purple panel, where a dark caption can hardly be read.
        m_periodHeaders[p] = header(this, QStringLiteral("CLASS_%1").arg(p), QStringLiteral("حصة %1").arg(p),
                                    rgb(255, 255, 255));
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
    m_dayPeriods.fill(periods);
    for (int k = 1; k <= Slot::DaysMax; ++k) {
        m_dayHeaders[k]->setText(dayNameOfNumber(k));
        m_dayHeaders[k]->setVisible(k <= days);
        if (m_dayCounts[k]) {
            m_dayCounts[k]->clear();
            m_dayCounts[k]->setVisible(k <= days);
        }
    }
    for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p)
        m_periodHeaders[p]->setVisible(p <= periods);
    for (int d = 0; d < Slot::DaysMax; ++d)
        for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p)
            m_cells[slotOf(d, p)]->setVisible(d < days && p <= periods);
    fitDayColumn();
    clearTexts();
}

void TimetableGrid::fitDayColumn()
{
    // Measured in the grid's own font, with room on both sides: a long name
    // such as "الخميس" is never clipped, whatever the font.
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (int k = 1; k <= m_days; ++k) {
        const QString name = m_dayHeaders[k]->text();
        widest = std::max({widest, metrics.horizontalAdvance(name), metrics.boundingRect(name).width()});
    }
    static_cast<QGridLayout*>(layout())->setColumnMinimumWidth(0, widest + metrics.averageCharWidth());
}

void TimetableGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitDayColumn();
    QFrame::changeEvent(event);
}

std::vector<int> TimetableGrid::shownSlots() const
{
    std::vector<int> out;
    for (int d = 0; d < m_days; ++d)
        for (int p = 1; p <= m_dayPeriods[d]; ++p)
            out.push_back(slotOf(d, p));
    return out;
}

bool TimetableGrid::isShown(int slot) const
{
    return slot >= 1 && slot <= Slot::CodeMax && dayOfSlot(slot) < m_days
        && periodOfSlot(slot) <= m_dayPeriods[dayOfSlot(slot)];
}

void TimetableGrid::setPeriodsOfDay(int day, int periods)
{
    if (day < 0 || day >= Slot::DaysMax)
        return;
    m_dayPeriods[day] = std::clamp(periods, 0, m_periods);
    for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p)
        m_cells[slotOf(day, p)]->setVisible(day < m_days && p <= m_dayPeriods[day]);
}

void TimetableGrid::showDayCounts(bool on)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int k = 1; k <= Slot::DaysMax; ++k) {
        if (!m_dayCounts[k]) {
            if (!on)
                continue;
            m_dayCounts[k] = header(this, QStringLiteral("CLASS_COUNT_%1").arg(k), QString(), rgb(0, 0, 128));
            m_dayCounts[k]->setMinimumWidth(24);
            grid->addWidget(m_dayCounts[k], k, Slot::PeriodsPerDayMax + 1);
        }
        m_dayCounts[k]->setVisible(on && k <= m_days);
    }
}

void TimetableGrid::setDayCount(int day, const QString& text)
{
    if (day >= 0 && day < Slot::DaysMax && m_dayCounts[day + 1])
        m_dayCounts[day + 1]->setText(text);
}

QString TimetableGrid::dayCount(int day) const
{
    return day >= 0 && day < Slot::DaysMax && m_dayCounts[day + 1] ? m_dayCounts[day + 1]->text() : QString();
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
        m_colours[s].reset();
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

void TimetableGrid::setCellColours(int slot, const QColor& text, const QColor& background)
{
    m_colours[slot] = Colours{text, background};
    paint(slot);
}

void TimetableGrid::selectSlot(int slot)
{
    const int before = m_selected;
    m_selected = slot;
    if (before)
        paint(before);
    if (slot)
        paint(slot);
}

void TimetableGrid::paint(int slot)
{
    QString back = background(m_shades[slot]);
    QString fore = m_highlighted[slot] ? rgb(255, 255, 0) : QStringLiteral("palette(button-text)");
    if (const std::optional<Colours>& own = m_colours[slot]) {
        if (own->background.isValid())
            back = rgb(own->background.red(), own->background.green(), own->background.blue());
        if (own->text.isValid())
            fore = rgb(own->text.red(), own->text.green(), own->text.blue());
    }
    QString sheet = QStringLiteral("background: %1; color: %2;").arg(back, fore);
    if (slot == m_selected)
        sheet += QStringLiteral(" border: 2px solid %1;").arg(rgb(0, 0, 0));
    m_cells[slot]->setStyleSheet(sheet);
}

void TimetableGrid::acceptLineDrops(bool on)
{
    m_lineDrops = on;
    for (int s = 1; s <= Slot::CodeMax; ++s)
        if (m_cells[s])
            m_cells[s]->setAcceptDrops(m_lineDrops || m_teacherDrops);
}

void TimetableGrid::acceptTeacherDrops(bool on)
{
    m_teacherDrops = on;
    for (int s = 1; s <= Slot::CodeMax; ++s)
        if (m_cells[s])
            m_cells[s]->setAcceptDrops(m_lineDrops || m_teacherDrops);
}

void TimetableGrid::acceptDeleteKey(bool on)
{
    m_deleteKey = on;
    for (int s = 1; s <= Slot::CodeMax; ++s)
        if (m_cells[s])
            m_cells[s]->setFocusPolicy(on ? Qt::ClickFocus : Qt::NoFocus);
}

QString TimetableGrid::slotName(int slot) const
{
    return m_dayHeaders[dayOfSlot(slot) + 1]->text() + QLatin1Char(' ') + m_periodHeaders[periodOfSlot(slot)]->text();
}

bool TimetableGrid::isLine(const QMimeData* data) const
{
    return m_lineDrops && data->hasFormat(QString::fromLatin1(lineMimeType()));
}

bool TimetableGrid::isTeacher(const QMimeData* data) const
{
    return m_teacherDrops && data->hasFormat(QString::fromLatin1(teacherMimeType()));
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
    case QEvent::KeyPress:
        if (m_deleteKey && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            emit deletePressed(slot);
            return true;
        }
        return QFrame::eventFilter(watched, event);
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDropEvent*>(event);
        if (isLine(e->mimeData()) || isTeacher(e->mimeData()))
            e->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (isLine(e->mimeData())) {
            e->acceptProposedAction();
            emit cellDropped(slot);
        } else if (isTeacher(e->mimeData())) {
            e->acceptProposedAction();
            emit teacherDropped(slot, e->mimeData()->data(QString::fromLatin1(teacherMimeType())).toInt());
        }
        return true;
    }
    default:
        return QFrame::eventFilter(watched, event);
    }
}
