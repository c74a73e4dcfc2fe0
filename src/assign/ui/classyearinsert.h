/*
 * Declares the grade-to-course screen, with send and takeBack public for the arrow buttons.
 * m_store is built on m_db, so m_db must stay declared before m_store to be constructed first.
 */
#pragma once

#include "assign/gradecoursestore.h"
#include "shell/ui/screenpattern.h"
#include "store/database.h"

class KeyedList;
class QComboBox;

// "اسناد المواد للصفوف الدراسية": which courses a grade of the school has.
class ClassYearInsert : public ScreenPattern {
    Q_OBJECT
public:
    explicit ClassYearInsert(QWidget* parent = nullptr);

    void send();      // "<--"
    void takeBack();  // "-->"

protected:
    void refresh() override;

private:
    void showGrade();
    void fillGradeCourses();

    Database m_db;
    GradeCourseStore m_store{m_db};
    QComboBox* m_grades = nullptr;
    KeyedList* m_courses = nullptr;
    KeyedList* m_gradeCourses = nullptr;
};
