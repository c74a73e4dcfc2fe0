#pragma once

#include <memory>

#include <optional>
#include <vector>

#include "manual/manualtimetable.h"
#include "shell/ui/screenpattern.h"
#include "store/database.h"

class CaptionBox;
class EditHistory;
class QComboBox;
class TimetableChoice;
class QLabel;
class QRadioButton;
class QTableWidget;
class TimetableGrid;

// HAND_TABLE "جدول يدوي": the manual timetable of a teacher or a class
// section with its assignment list. Picking a line marks the slots where a
// lesson of it may stand; dragging the line onto a marked cell, or clicking a
// marked cell after the pick, places the lesson; with "الغاء مواد" a click
// on a lesson removes it; the right button jumps to the other party. The
// reading and writing is ManualTimetable's; every placement and removal can be
// undone (Ctrl+Z) and redone (Ctrl+Y).
class HandTableScreen : public ScreenPattern {
    Q_OBJECT
public:
    explicit HandTableScreen(QWidget* parent = nullptr);
    ~HandTableScreen() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void refresh() override;

private:
    enum class View { Teachers, Classes };

    void build();
    void showTeachers();
    void showClasses();
    void fillList(bool teachers);
    void itemChosen();
    void showChosen();                  // the list and the week of the chosen entry
    void lineClicked(int row);          // a pick (on the press, so that a drag carries this line)
    void cellPressed(int slot, Qt::MouseButton button);
    void cellDropped(int slot);
    void placeAt(int slot);
    void removeAt(int slot);
    void jumpFrom(int slot);
    void startDrag();
    bool reload();
    std::optional<qint64> chosenKey() const;

    Database m_db;
    bool m_open = false;
    View m_view = View::Teachers;
    ManualTimetable m_table;
    std::vector<HandLine> m_lines;
    std::optional<HandLine> m_picked;   // the picked line while its slots are marked
    EditHistory* m_history = nullptr;

    QRadioButton* m_teachers = nullptr;
    QRadioButton* m_classes = nullptr;
    std::unique_ptr<TimetableChoice> m_choice;
    QComboBox* m_combo = nullptr;
    QTableWidget* m_restGrid = nullptr;
    CaptionBox* m_removing = nullptr;
    QLabel* m_put = nullptr;
    QLabel* m_take = nullptr;
    TimetableGrid* m_grid = nullptr;
};
