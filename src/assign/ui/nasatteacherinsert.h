#pragma once

#include "assign/activitystore.h"
#include "shell/ui/screenpattern.h"
#include "store/database.h"

class KeyedList;
class QComboBox;

// "اسناد مواد النشاط للمدرسين": the teachers of each activity course of a grade.
class NasatTeacherInsert : public ScreenPattern {
    Q_OBJECT
public:
    explicit NasatTeacherInsert(QWidget* parent = nullptr);

    void send();      // "<--"
    void takeBack();  // "-->"

protected:
    void refresh() override;

private:
    void gradeChosen();
    void activityChosen();

    Database m_db;
    ActivityStore m_store{m_db};
    QComboBox* m_grades = nullptr;
    QComboBox* m_activities = nullptr;
    KeyedList* m_teachers = nullptr;
    KeyedList* m_activityTeachers = nullptr;
};
