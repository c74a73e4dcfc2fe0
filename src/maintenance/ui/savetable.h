#pragma once

#include "shell/ui/screenpattern.h"

class QComboBox;
class QLineEdit;

// "حفظ وتحميل جدول": saves the main file under a name, loads a saved one
// back, deletes one.
class SaveTable : public ScreenPattern {
    Q_OBJECT
public:
    explicit SaveTable(QWidget* parent = nullptr);

private:
    void fillNames();
    void saveTable();
    void loadTable();
    void deleteTable();

    QComboBox* m_names = nullptr;
    QLineEdit* m_name = nullptr;
};
