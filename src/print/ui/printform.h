#pragma once

#include "shell/ui/screenpattern.h"
#include "print/printstaging.h"
#include "shell/ui/keyedlist.h"

class QLabel;
class QRadioButton;

// PRINT_FORM: picks teachers', classes' or waiting rosters' timetables,
// stages them and shows TOL04SchoolTable.
class PrintForm : public ScreenPattern {
    Q_OBJECT
public:
    explicit PrintForm(QWidget* parent = nullptr);

    PrintMode mode() const { return m_mode; }
    void setMode(PrintMode mode);
    void send();
    void giveBack();
    void runPrint();

protected:
    void refresh() override;

private:
    void fillAvailable();
    // The mode's timetables as stored now, as list items.
    QList<KeyedList::Item> availableItems();

    PrintMode m_mode = PrintMode::Teachers;
    QRadioButton* m_options[3] = {};
    KeyedList* m_available = nullptr;
    KeyedList* m_selected = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
};
