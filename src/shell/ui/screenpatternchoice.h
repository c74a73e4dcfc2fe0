#pragma once

#include <QGroupBox>

class QRadioButton;

// The operation choice of the setup screens, "نوع العملية الحالية":
// "اضافة" (0), "تعديل" (1), "الغاء" (2). The box is named "OPERATION" and
// its buttons "OPERATION_0" .. "OPERATION_2".
class ScreenPatternChoice : public QGroupBox {
    Q_OBJECT
public:
    enum Operation { Add = 0, Edit = 1, Delete = 2 };

    explicit ScreenPatternChoice(QWidget* parent = nullptr);

    Operation operation() const { return m_operation; }
    // Sets the choice without announcing it.
    void setOperation(Operation operation);
    QRadioButton* button(Operation operation) const;

signals:
    // The user chose an operation (also when choosing the current one again).
    void chosen(ScreenPatternChoice::Operation operation);

private:
    Operation m_operation = Add;
    QRadioButton* m_buttons[3] = {};
};
