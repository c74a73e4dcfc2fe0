#pragma once

#include "setup/coursestore.h"
#include "setup/ui/setuplistscreen.h"

class QLabel;
class QLineEdit;

// "تجهيز المواد الدراسية": the school's courses. A rename follows into the
// assignment tables.
class CourseInsert : public SetupListScreen {
    Q_OBJECT
public:
    explicit CourseInsert(QWidget* parent = nullptr);

protected:
    void resetBoxes(Operation chosen) override;
    void showItem(qint64 key) override;
    void addItem() override;
    void editItem(qint64 key) override;
    void deleteItem(qint64 key) override;
    void refresh() override;

private:
    void showCount();

    CourseStore m_store{m_db};
    QLineEdit* m_name = nullptr;
    QLabel* m_count = nullptr;
};
