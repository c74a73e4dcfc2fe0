#pragma once

#include <array>

#include "setup/gradestore.h"
#include "setup/ui/setuplistscreen.h"
#include "shell/ui/keyedlist.h"

class QLabel;
class QLineEdit;
class NumberBox;

// "تجهيز المراحل والصفوف الدراسية": the grades, their short names and
// their periods on each school day. The period boxes are DAY_COUNT_0 ..
// DAY_COUNT_5 under the day names DAY_NAME_0 .. DAY_NAME_5.
class YearsInsert : public SetupListScreen {
    Q_OBJECT
public:
    explicit YearsInsert(QWidget* parent = nullptr);

protected:
    void resetBoxes(Operation chosen) override;
    void showItem(qint64 key) override;
    void addItem() override;
    void editItem(qint64 key) override;
    void deleteItem(qint64 key) override;
    void refresh() override;

private:
    void setDays();
    void dayDefault();
    // The grades in YEAR_NO order, as list items.
    QList<KeyedList::Item> gradeItems();
    // Reads the name boxes; false (after its message, if any) when one is refused.
    bool takeNames(QString& name, QString& shortName);
    // The period boxes as stored, by the rule a box applies when it loses the focus.
    std::array<int, 6> dayCounts();

    GradeStore m_store{m_db};
    QLineEdit* m_name = nullptr;
    QLineEdit* m_shortName = nullptr;
    NumberBox* m_dayCount[6] = {};
    QLabel* m_dayName[6] = {};
};
