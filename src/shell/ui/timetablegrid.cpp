/*
 * Builds a purple frame whose grid layout holds the period headers in row 0, the day names in
 * column 0 and one TimetableCell per day and period. All of these are made for the largest week
 * and then shown or hidden. Per-slot arrays keep each cell's shade, highlight and own colours. The
 * shade, highlight, colour and selection setters store their value and call paint, which rebuilds
 * that cell's style sheet. The grid filters its cells' events into slot signals, and a font change
 * re-measures the day column and every cell.
 */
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

QString rgb(const QColor& c)
{
    return rgb(c.red(), c.green(), c.blue());
}

// More periods a day than this make cells too narrow for a two-word course
// name on one line.
constexpr int NarrowFrom = 8;
// The smallest type a cell's text is shrunk to before it may be cut.
constexpr qreal SmallestCellPoints = 6.5;

// A cell of the week: its size comes from the grid, never from its text, so
// the grid keeps its shape as texts come and go; a text too long for the
// cell is set in smaller type until it fits whole, wrapped between words.
class TimetableCell : public QLabel {
public:
    // The fixed vertical policy gives the cell exactly its hint's height, while the width may
    // follow the column stretch.
    explicit TimetableCell(QWidget* parent) : QLabel(parent)
    {
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return QSize(std::min(m_hint.width(), MinimumWidth), m_hint.height()); }
    // With word wrap, QLabel would report height-for-width and let the text drive the row height;
    // returning false keeps the height from sizeHint alone.
    bool hasHeightForWidth() const override { return false; }

    // Sizes the cell for the type `base` (the grid's) and fits the text.
    // Up to eight periods a day a cell is wide enough for a course name on
    // one line of that type, perhaps a little smaller; more periods make
    // narrow cells, which get room for two lines of the smallest type.
    void setBase(const QFont& base, bool narrow)
    {
        m_base = base;
        const QFontMetrics metrics(base);
        int lines = metrics.lineSpacing();
        // pointSizeF is -1 for a font sized in pixels, so such a font gets one line of room here
        // and fit never shrinks it.
        if (narrow && base.pointSizeF() > 0) {
            QFont small = base;
            small.setPointSizeF(SmallestCellPoints);
            lines = std::max(lines, 2 * QFontMetrics(small).lineSpacing());
        }
        // Example: an average character width of 7 and a line spacing of 16 in a wide grid give
        // max(48, 63) by max(34, 16 + 4), a 63 by 34 hint.
        m_hint = QSize(std::max(MinimumWidth, metrics.averageCharWidth() * 9),
                       std::max(MinimumHeight, lines + 2 * (Padding + Border)));
        updateGeometry();
        fit();
    }

    void setCellText(const QString& text)
    {
        setText(text);
        fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        // The room for the text depends on the size the layout assigned, so each resize refits.
        fit();
    }

private:
    static constexpr int MinimumWidth = 48;
    static constexpr int MinimumHeight = 34;
    static constexpr int Padding = 1;
    static constexpr int Border = 1;  // room for the selected cell's frame

    bool fits(const QFont& f, const QRect& room) const
    {
        // Lays the text out wrapped within room's width and measures the rectangle it needs; it
        // fits only when both sides are within room.
        const QRect need = QFontMetrics(f).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text());
        return need.width() <= room.width() && need.height() <= room.height();
    }

    // Starts from the base font on every call, so a text that shrank grows back when it shortens
    // or the cell widens. Example: at base 9 points, a text that fits only at 8 is tried at 9, 8.5
    // and 8; one that fits at no size stops at 6.5 and is cut.
    void fit()
    {
        QFont f = m_base;
        const int inset = Padding + Border;
        const QRect room = rect().adjusted(inset, inset, -inset, -inset);
        // Empty text, a cell too small to leave room inside the inset, or a font without a point
        // size keeps the base font.
        if (!text().isEmpty() && room.isValid() && f.pointSizeF() > 0) {
            while (f.pointSizeF() > SmallestCellPoints && !fits(f, room))
                f.setPointSizeF(std::max(SmallestCellPoints, f.pointSizeF() - 0.5));
        }
        if (font() != f)
            setFont(f);
    }

    QFont m_base;
    QSize m_hint{MinimumWidth, MinimumHeight};
};

QLabel* header(QWidget* parent, const QString& name, const QString& text, const QString& colour)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    return l;
}

}  // namespace

QColor TimetableGrid::shadeColour(Shade shade)
{
    switch (shade) {
    case Shade::Picked:
        return QColor(255, 0, 0);
    case Shade::Exchange:
        return QColor(128, 128, 0);
    case Shade::ThreeWay:
        return QColor(255, 255, 0);
    case Shade::HasExchange:
        return QColor(192, 255, 192);
    case Shade::Normal:
        break;
    }
    return QColor(0, 192, 192);
}

TimetableGrid::TimetableGrid(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PIC_1"));
    setAutoFillBackground(true);
    // The type selector limits the purple to the frame itself; the child labels set their own
    // sheets.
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
    // Every cell of the largest week is built once here, and later calls only show and hide them.
    // The event filter on each cell is how presses, keys and drops become the grid's signals.
    for (int d = 0; d < Slot::DaysMax; ++d)
        for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p) {
            const int s = slotOf(d, p);
            auto* cell = new TimetableCell(this);
            cell->setObjectName(QStringLiteral("CLASS_DATA_%1").arg(s));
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
    // Resets every day to the full number of periods, undoing earlier setPeriodsOfDay calls.
    m_dayPeriods.fill(periods);
    for (int k = 1; k <= Slot::DaysMax; ++k) {
        m_dayHeaders[k]->setText(dayNameOfNumber(k));
        m_dayHeaders[k]->setVisible(k <= days);
        if (m_dayCounts[k]) {
            m_dayCounts[k]->clear();
            m_dayCounts[k]->setVisible(k <= days);
        }
    }
    // The shown periods share the width alike.
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p) {
        m_periodHeaders[p]->setVisible(p <= periods);
        // Example: with 7 periods, columns 1 to 7 each get stretch 1 and columns 8 to 10 get 0, so
        // the seven share the width evenly.
        grid->setColumnStretch(p, p <= periods ? 1 : 0);
    }
    for (int d = 0; d < Slot::DaysMax; ++d)
        for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p)
            m_cells[slotOf(d, p)]->setVisible(d < days && p <= periods);
    // fitDayColumn measures only days up to m_days, and fitCells decides narrowness from
    // m_periods, so both must follow those assignments.
    fitDayColumn();
    fitCells();
    clearTexts();
}

void TimetableGrid::fitCells()
{
    for (int s = 1; s <= Slot::CodeMax; ++s)
        if (m_cells[s])
            static_cast<TimetableCell*>(m_cells[s])->setBase(font(), m_periods > NarrowFrom);
}

void TimetableGrid::fitDayColumn()
{
    // Measured in the grid's own font, with room on both sides: a long name
    // such as "الخميس" is never clipped, whatever the font.
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (int k = 1; k <= m_days; ++k) {
        const QString name = m_dayHeaders[k]->text();
        // Both widths are taken because a glyph's drawn extent can pass its advance; one average
        // character width is added as a margin.
        widest = std::max({widest, metrics.horizontalAdvance(name), metrics.boundingRect(name).width()});
    }
    static_cast<QGridLayout*>(layout())->setColumnMinimumWidth(0, widest + metrics.averageCharWidth());
}

void TimetableGrid::changeEvent(QEvent* event)
{
    // A font change, whether set on the grid or inherited, alters the day names' width and each
    // cell's hint, so both are measured again.
    if (event->type() == QEvent::FontChange) {
        fitDayColumn();
        fitCells();
    }
    QFrame::changeEvent(event);
}

std::vector<int> TimetableGrid::shownSlots() const
{
    std::vector<int> out;
    // Slots come in day-major order, each day cut at its own period count: 5 days of 7 periods,
    // with day 4 limited to 4, give 4 × 7 + 4 = 32 slots.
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
    // The count is clamped to the laid-out periods: with 7 periods, a request of 9 gives 7 and -1
    // gives 0, which hides the whole row of cells but not its day header.
    m_dayPeriods[day] = std::clamp(periods, 0, m_periods);
    for (int p = 1; p <= Slot::PeriodsPerDayMax; ++p)
        m_cells[slotOf(day, p)]->setVisible(day < m_days && p <= m_dayPeriods[day]);
}

void TimetableGrid::showDayCounts(bool on)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int k = 1; k <= Slot::DaysMax; ++k) {
        // Labels are made on the first call with on true, in the column after the last period; a
        // call with false before that makes nothing.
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
    // day is 0-based while the labels sit at day + 1; the text is dropped until
    // showDayCounts(true) has created the label.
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
    static_cast<TimetableCell*>(m_cells[slot])->setCellText(text);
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
    // A valid own background replaces the shade's colour, and a valid own text colour replaces
    // both the highlight yellow and the palette's button text.
    QString back = rgb(shadeColour(m_shades[slot]));
    QString fore = m_highlighted[slot] ? rgb(255, 255, 0) : QStringLiteral("palette(button-text)");
    if (const std::optional<Colours>& own = m_colours[slot]) {
        if (own->background.isValid())
            back = rgb(own->background);
        if (own->text.isValid())
            fore = rgb(own->text);
    }
    QString sheet = QStringLiteral("background: %1; color: %2;").arg(back, fore);
    if (slot == m_selected)
        sheet += QStringLiteral(" border: 2px solid %1;").arg(rgb(0, 0, 0));
    m_cells[slot]->setStyleSheet(sheet);
}

void TimetableGrid::acceptLineDrops(bool on)
{
    m_lineDrops = on;
    // A cell accepts drops while either kind is on, so switching one kind off keeps drops for the
    // other.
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
    // QLabel takes no focus by default, and without focus a cell gets no key presses; click focus
    // lets the Delete key reach the filter.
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
    // The flag is tested along with the format, so data of a switched-off kind is refused even
    // while cells accept the other kind.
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
        // Press and double-click events are consumed, so the label itself never handles them.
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
        // Drag events are consumed either way; leaving them unaccepted makes the pointer show the
        // drop as refused.
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        // A line is tested before a teacher, so data carrying both formats counts as a line when
        // both kinds are on.
        if (isLine(e->mimeData())) {
            e->acceptProposedAction();
            emit cellDropped(slot);
        } else if (isTeacher(e->mimeData())) {
            e->acceptProposedAction();
            // The payload is read as decimal text; QByteArray::toInt gives 0 when it is not a
            // number.
            emit teacherDropped(slot, e->mimeData()->data(QString::fromLatin1(teacherMimeType())).toInt());
        }
        return true;
    }
    default:
        return QFrame::eventFilter(watched, event);
    }
}
