#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QWidget>

class QGridLayout;

// A minimal week grid for WAIT_FORM: day names, "حصة 1" … "حصة 10", the
// cells CLASS_DATA_<slot> and the day counts CLASS_COUNT_<day>.
// To be replaced by the shared week-grid widget of src/shell/ui/ (the one of
// the manual editor and the results view) when both land.
class WaitGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* DragFormat = "application/x-timetable-teacher";

    explicit WaitGrid(QWidget* parent = nullptr);

    // Shows the school's days and, per day, its first `periods[day]` cells.
    void layOut(int days, int periodsPerDay, const QList<int>& shownPeriods);
    bool isShown(int slot) const;
    QLabel* cell(int slot) const { return m_cells.value(slot - 1); }
    void setCell(int slot, const QString& text, const QColor& textColour, const QColor& background);
    void setDayCount(int day, const QString& text);
    int selectedSlot() const { return m_selected; }
    void selectSlot(int slot);

signals:
    void cellClicked(int slot);
    void teacherDropped(int slot, int teacherNo);
    void deletePressed(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QLabel*> m_cells;       // 60
    QList<QLabel*> m_dayNames;    // 6
    QList<QLabel*> m_periods;     // 10
    QList<QLabel*> m_counts;      // 6
    int m_selected = 0;
};
