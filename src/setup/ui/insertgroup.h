#pragma once

#include "setup/groupstore.h"
#include "setup/ui/setuplistscreen.h"

class QLineEdit;
class QPushButton;

// "تجهيز المجموعات لمواد المدرسين": the teacher groups in their order; "^"
// moves the chosen group one place up.
class InsertGroup : public SetupListScreen {
    Q_OBJECT
public:
    explicit InsertGroup(QWidget* parent = nullptr);

    // "^".
    void moveUp();

protected:
    void resetBoxes(Operation chosen) override;
    void showItem(qint64 key) override;
    void addItem() override;
    void editItem(qint64 key) override;
    void deleteItem(qint64 key) override;
    void refresh() override;

private:
    // A failure of "تنفيذ Enter" other than adding a name that exists.
    void reportFailure(const DbError& error);

    GroupStore m_store{m_db};
    QLineEdit* m_name = nullptr;
    QPushButton* m_moveUp = nullptr;
};
