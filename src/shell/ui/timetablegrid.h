#pragma once

#include <QFrame>
#include <array>
#include <vector>

class QLabel;

// The week grid of the timetable screens: 60 cell labels CLASS_DATA_<slot>
// (slot 10 * day + period, core/slot.h), period headers CLASS_<p> "حصة p",
// day headers DAY_1_<k> with the names of the school days and the corner
// DAY_1_0. Right to left: the day names at the right, period 1 next to them.
// Only the school's days and periods are shown, packed together.
//
// Cells report double clicks, presses (with the button) and drops; their
// background carries the state of the manual moves.
class TimetableGrid : public QFrame {
    Q_OBJECT
public:
    enum class Shade { Normal, Picked, Exchange, ThreeWay, HasExchange };

    explicit TimetableGrid(QWidget* parent = nullptr);

    // Shows the cells and headers of `days` days and `periods` periods and
    // empties the cells (MAKE_TABLE_SHOW).
    void layOut(int days, int periods);
    int days() const { return m_days; }
    int periods() const { return m_periods; }
    // The shown slots: day 0 .., period 1 .. periods.
    std::vector<int> shownSlots() const;
    bool isShown(int slot) const;

    void clearTexts();                        // CLEAR_TABLE_SHOW
    void resetShades();                       // RESET_COLOR: normal, no tooltip, normal text
    void setText(int slot, const QString& text);
    QString text(int slot) const;
    void setShade(int slot, Shade shade);
    Shade shade(int slot) const { return m_shades[slot]; }
    void setToolTipOf(int slot, const QString& tip);
    // Yellow text instead of the normal colour.
    void setTextHighlighted(int slot, bool on);
    bool textHighlighted(int slot) const { return m_highlighted[slot]; }
    QLabel* cell(int slot) const { return m_cells[slot]; }

    // Cells accept drops of a picked line (the manual timetable).
    void acceptLineDrops(bool on);
    static const char* lineMimeType() { return "application/x-timetable-line"; }

    // "<day name> حصة <p>": a slot as the headers name it (SLOT_NAME).
    QString slotName(int slot) const;

signals:
    void cellDoubleClicked(int slot);
    void cellPressed(int slot, Qt::MouseButton button);
    void cellDropped(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint(int slot);

    std::array<QLabel*, 61> m_cells{};
    std::array<Shade, 61> m_shades{};
    std::array<bool, 61> m_highlighted{};
    std::array<QLabel*, 11> m_periodHeaders{};
    std::array<QLabel*, 7> m_dayHeaders{};
    int m_days = 0;
    int m_periods = 0;
};
