#pragma once

#include <QColor>
#include <QFrame>
#include <array>
#include <optional>
#include <vector>

class QLabel;
class QMimeData;

// The week grid of the timetable screens: 60 cell labels CLASS_DATA_<slot>
// (slot 10 * day + period, core/slot.h), period headers CLASS_<p> "حصة p",
// day headers DAY_1_<k> with the names of the school days and the corner
// DAY_1_0. Right to left: the day names at the right, period 1 next to them.
// Only the school's days and periods are shown, packed together.
//
// Cells report double clicks, presses (with the button) and drops; their
// background carries the state of the manual moves. A cell's size comes from
// the grid's font and the number of periods, never from its text; a text that
// would not stand whole in it is set in smaller type, wrapped between words.
//
// Screens that need more switch it on: a day may end earlier than the others
// (setPeriodsOfDay), the day counts CLASS_COUNT_<k> at the row ends
// (showDayCounts), a cell's own text and background colours, a selected cell
// drawn with a heavier border, the Delete key on a cell and drops of a teacher
// (the waiting rosters).
class TimetableGrid : public QFrame {
    Q_OBJECT
public:
    enum class Shade { Normal, Picked, Exchange, ThreeWay, HasExchange };

    explicit TimetableGrid(QWidget* parent = nullptr);

    // The background a cell of the shade has (normal teal, picked red, olive,
    // yellow, light green).
    static QColor shadeColour(Shade shade);

    // Shows the cells and headers of `days` days and `periods` periods and
    // empties the cells (MAKE_TABLE_SHOW).
    void layOut(int days, int periods);
    int days() const { return m_days; }
    int periods() const { return m_periods; }
    // The shown slots: day 0 .., period 1 .. periods.
    std::vector<int> shownSlots() const;
    bool isShown(int slot) const;
    // Hides the cells of `day` (0-based) after period `periods`; layOut shows
    // every day's periods again.
    void setPeriodsOfDay(int day, int periods);

    // The day counts CLASS_COUNT_<k> at the row ends, shown for the laid out
    // days; layOut empties them.
    void showDayCounts(bool on);
    void setDayCount(int day, const QString& text);
    QString dayCount(int day) const;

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
    // A cell's own colours instead of its shade's; resetShades drops them.
    void setCellColours(int slot, const QColor& text, const QColor& background);
    // The selected cell (0: none) has a heavier border.
    void selectSlot(int slot);
    int selectedSlot() const { return m_selected; }
    QLabel* cell(int slot) const { return m_cells[slot]; }

    // Cells accept drops of a picked line (the manual timetable).
    void acceptLineDrops(bool on);
    static const char* lineMimeType() { return "application/x-timetable-line"; }
    // Cells accept drops of a teacher (the waiting rosters): teacherDropped.
    void acceptTeacherDrops(bool on);
    static const char* teacherMimeType() { return "application/x-timetable-teacher"; }
    // Cells take the keyboard focus on a click and report the Delete key.
    void acceptDeleteKey(bool on);

    // "<day name> حصة <p>": a slot as the headers name it (SLOT_NAME).
    QString slotName(int slot) const;

signals:
    void cellDoubleClicked(int slot);
    void cellPressed(int slot, Qt::MouseButton button);
    void cellDropped(int slot);
    void teacherDropped(int slot, int teacherNo);
    void deletePressed(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The day column as wide as the longest shown day name in the grid's font.
    void fitDayColumn();
    // Every cell sized for the grid's font and the periods shown, its text fitted.
    void fitCells();
    void paint(int slot);
    bool isLine(const QMimeData* data) const;
    bool isTeacher(const QMimeData* data) const;

    std::array<QLabel*, 61> m_cells{};
    std::array<Shade, 61> m_shades{};
    std::array<bool, 61> m_highlighted{};
    struct Colours {
        QColor text;
        QColor background;
    };
    std::array<std::optional<Colours>, 61> m_colours{};
    std::array<int, 6> m_dayPeriods{};
    std::array<QLabel*, 7> m_dayCounts{};
    bool m_lineDrops = false;
    bool m_teacherDrops = false;
    bool m_deleteKey = false;
    int m_selected = 0;
    std::array<QLabel*, 11> m_periodHeaders{};
    std::array<QLabel*, 7> m_dayHeaders{};
    int m_days = 0;
    int m_periods = 0;
};
