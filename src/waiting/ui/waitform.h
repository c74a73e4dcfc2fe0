#pragma once

#include <optional>

#include "shell/ui/colourlegend.h"
#include "shell/ui/screenpattern.h"
#include "waiting/waitingrosters.h"

class QComboBox;
class QLabel;
class QListWidget;
class TimetableGrid;

// WAIT_FORM: fills the standby rosters over the finished timetable. A chosen
// teacher's free slots are marked; a click on a marked cell (or a drop of the
// teacher) gives him the duty; a selected cell lists the ranked candidates,
// of whom a double-click or Enter places one; Delete removes one duty.
class WaitForm : public ScreenPattern {
    Q_OBJECT
public:
    explicit WaitForm(QWidget* parent = nullptr);

    int waitId() const;
    std::optional<int> teacherNo() const;
    const WaitingRosters& rosters() const { return m_rosters; }

    void showRoster();
    void chooseTeacher();
    void placeAt(int slot, int teacherNo);
    void cellClicked(int slot);
    void placeCandidate();
    void removeDuty(int slot);
    void emptyRoster();
    void addRoster();

    static const QColor FreeMark;     // RGB(128,128,0)
    static const QColor DutyText;     // RGB(0,0,192)
    static const QColor ClashText;    // red: the duty's teacher now teaches there
    // What the colours mean, as the legend COLOUR_LEGEND under the grid shows them.
    static QList<ColourLegend::Entry> legendEntries();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void refresh() override;

private:
    // The grid's days and periods, and the two drop-downs, from what was read.
    void showRead();
    void clearTeacherCounts();
    void paintCells();
    void showCandidates(int slot);
    void fillRosterCombo();

    WaitingRosters m_rosters;
    TimetableGrid* m_grid = nullptr;
    QComboBox* m_rosterCombo = nullptr;
    QComboBox* m_teacherCombo = nullptr;
    QLabel* m_load = nullptr;
    QLabel* m_take = nullptr;
    QLabel* m_waitTake = nullptr;
    QListWidget* m_candidates = nullptr;
};
