#pragma once

#include <memory>

#include <vector>

#include "results/manualexchange.h"
#include "shell/timetablerows.h"
#include "shell/ui/screenpattern.h"
#include "shell/ui/timetablegrid.h"
#include "store/database.h"

class CaptionBox;
class ColourLegend;
class EditHistory;
class QPushButton;
class QCheckBox;
class QComboBox;
class TimetableChoice;
class QFrame;
class QLabel;
class QRadioButton;
class QTableWidget;

// SHOW_DATA "جداول الفصول والمدرسين": the week of a teacher or a class
// section from the result tables, the jump to the other party of a lesson
// (right button), and the manual exchanges: a double click picks a lesson
// (red) and marks its two-way (olive) and three-way (yellow) targets, a
// double click on a target exchanges after a question; "فحص ثنائي" marks the
// lessons that have an exchange, "..." looks for double bookings. The
// searches and writes are ManualExchange's; the screen paints. Every
// exchange can be undone ("تراجع", Ctrl+Z) and redone ("إعادة", Ctrl+Y).
// The line STATUS_LINE under the grid says what each step did and what can
// be done next; COLOUR_LEGEND says what the colours mean.
class ShowDataScreen : public ScreenPattern {
    Q_OBJECT
public:
    explicit ShowDataScreen(QWidget* parent = nullptr);
    ~ShowDataScreen() override;

    EditHistory& history() { return *m_history; }

    // What the colours of the grid mean, as the legend shows them.
    static QList<QPair<TimetableGrid::Shade, QString>> shadeMeanings();

protected:
    void refresh() override;

private:
    enum class View { Teachers, Classes };

    void build();
    void showTeachers();               // option "مدرسين"
    void showClasses();                // option "فصول"
    void itemChosen();                 // an item chosen in the list
    void showChosen();                 // the chosen item's week, colours cleared
    void drawChosen();                 // the chosen item's week as last read
    void showTeacher(int teacherNo);   // MAKE_TEACHER_TABLE
    void showClass(int id);            // MAKE_CLASS_TABLE
    void clearThreeWayList();          // MAKE_GRID_DEFULTS
    void setThreeWayShown(bool shown); // MAKE_3_VISIBLE_YES_NO
    void cellPressed(int slot, Qt::MouseButton button);
    void cellDoubleClicked(int slot);
    void pick(int slot);
    void fillThreeWayList(int b);      // MAKE_3_MOVE_GRID
    void listDoubleClicked(int row);
    void writeExchange(int section, const std::vector<int>& cycle, const QString& prompt);
    void checkTwoWay();                // "فحص ثنائي"
    void checkConflicts();             // "..."
    void rebuild();                    // after an exchange, an undo or a redo
    bool reload();                     // the stored tables, for a display or a search
    std::optional<qint64> chosenKey() const;
    ExchangeBoxes boxes() const;
    void say(const QString& status);
    void sayPick(int slot, const ManualExchange::Targets& targets);

    Database m_db;
    bool m_open = false;
    View m_view = View::Teachers;
    TimetableRows m_rows = TimetableRows::results();
    ManualExchange m_exchange;
    EditHistory* m_history = nullptr;

    int m_sourceSlot = 0;          // SOURCE_SLOT
    int m_threeWaySlot = 0;        // THREE_WAY_SLOT
    bool m_threeWayListReady = false;
    bool m_checkMode = false;      // CHECK_MODE

    QRadioButton* m_teachers = nullptr;
    QRadioButton* m_classes = nullptr;
    std::unique_ptr<TimetableChoice> m_choice;
    QComboBox* m_combo = nullptr;
    QLabel* m_put = nullptr;
    QLabel* m_take = nullptr;
    TimetableGrid* m_grid = nullptr;
    QCheckBox* m_move3 = nullptr;
    QFrame* m_pic3 = nullptr;
    QLabel* m_teacher3Name = nullptr;
    QTableWidget* m_teacher3 = nullptr;
    CaptionBox* m_maxTogether = nullptr;
    CaptionBox* m_maxInDay = nullptr;
    CaptionBox* m_canInDay = nullptr;
    CaptionBox* m_canTeacher = nullptr;
    CaptionBox* m_canCourse = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_undo = nullptr;
    QPushButton* m_redo = nullptr;
    ColourLegend* m_legend = nullptr;
};
