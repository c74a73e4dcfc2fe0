#pragma once

#include "assign/schoolgradestore.h"
#include "shell/ui/screenpattern.h"
#include "store/database.h"

class KeyedList;

// "اسناد الصفوف الدراسية للمدرسة": moves grades into and out of the school.
// The available grades are YEAR_LIST, the grades in the school SCHOOL_YEAR_LIST.
class PutSchoolYear : public ScreenPattern {
    Q_OBJECT
public:
    explicit PutSchoolYear(QWidget* parent = nullptr);

    void send();      // "<--"
    void takeBack();  // "-->"

protected:
    void refresh() override;

private:
    Database m_db;
    SchoolGradeStore m_store{m_db};
    KeyedList* m_available = nullptr;
    KeyedList* m_chosen = nullptr;
};
