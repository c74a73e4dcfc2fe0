#pragma once

#include "setup/ui/setuplistscreen.h"
#include "setup/teacherstore.h"

class QComboBox;
class QLabel;
class QLineEdit;
class NumberBox;

// "تجهيز أسماء المدرسين ونصابهم": the teachers, their groups and their
// weekly load, daily and consecutive limits. F2 in the name box runs
// "تنفيذ Enter".
class TeachersForm : public SetupListScreen {
    Q_OBJECT
public:
    explicit TeachersForm(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resetBoxes(Operation chosen) override;
    void showItem(qint64 key) override;
    void addItem() override;
    void editItem(qint64 key) override;
    void deleteItem(qint64 key) override;
    void refresh() override;

private:
    void putGroup();
    void refillGroups();
    void resetToDefaults();
    void showCount();
    // Reads the boxes; false (after its message, if any) when something is missing.
    bool takeBoxes(StoredTeacher& teacher, bool emptyNameSays);

    TeacherStore m_store{m_db};
    QLabel* m_count = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_shortName = nullptr;
    NumberBox* m_load = nullptr;
    NumberBox* m_maxInDay = nullptr;
    NumberBox* m_maxTogether = nullptr;
    QComboBox* m_group = nullptr;
};
