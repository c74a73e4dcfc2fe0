#pragma once

#include "shell/ui/screenpattern.h"
#include "store/database.h"

class BellTimesModel;
class QLabel;
class QSpinBox;
class QTableView;

// "تجهيز التوقيت لمواعيد الحصص الدراسية": the bell times of the day in a
// grid over TIME_SETUP, and the number of beeps of a bell. Closing it stores
// the beeps and sets the main window's next bell.
class TimeSetupForm : public ScreenPattern {
    Q_OBJECT
public:
    explicit TimeSetupForm(QWidget* parent = nullptr);
    ~TimeSetupForm() override;

    BellTimesModel* model() const { return m_model; }

    // "اضافة": after the question, an empty row to type in.
    void addRow();
    // "الغاء": after the question, deletes the grid's current row.
    void deleteRow();
    // "تحديث الترتيب": reads the rows again, in time order.
    void refreshOrder();

    // Asked on leaving while a new row has a description but no time.
    static QString untimedRowQuestion();

protected:
    bool leaveScreen() override;
    void refresh() override;

private:
    void ringChanged(int value);
    void dropPendingRows();

    Database m_db;
    BellTimesModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QSpinBox* m_ringBox = nullptr;
    QLabel* m_ring = nullptr;
};
