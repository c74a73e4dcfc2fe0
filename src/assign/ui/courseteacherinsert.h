#pragma once

#include <optional>

#include "assign/assignmentgrid.h"
#include "assign/teacherassignstore.h"
#include "assign/teacherload.h"
#include "shell/ui/screenpattern.h"
#include "store/database.h"

class CountGrid;
class QComboBox;
class QLabel;

// "اسناد المواد الأساسية للمدرسين": the main grid REST_GRID shows every basic
// course of every section still without a teacher (rows keyed by YEAR_NO);
// double-clicking a cell gives it to the teacher chosen in TEACHER_LIST,
// double-clicking a line of the teacher's COURSE_GRID (keyed by
// TEACHER_COURSE.ID) takes it back. Every change is stored at once. Beside
// the teacher's load stand the periods assigned with the activities
// (ASSIGNED_ALL) and how far they are from the load (LOAD_STATE), red when
// they exceed it.
class CourseTeacherInsert : public ScreenPattern {
    Q_OBJECT
public:
    explicit CourseTeacherInsert(QWidget* parent = nullptr);

    void assignCell(int row, int col);  // a double-click on the main grid
    void takeBackLine(int row);         // a double-click on the teacher's grid

protected:
    void refresh() override;

private:
    void load();
    // The work without a teacher and the teachers as stored now; the chosen
    // teacher stays chosen while he is there.
    void showStored();
    void showWork();
    void teacherChosen();
    void showLines();
    void showLine(int row, const TeacherLine& line);
    void addCourseAll(int delta);
    void showLoad();  // the assigned periods beside the load, an overload marked

    Database m_db;
    TeacherAssignStore m_store{m_db};
    AssignmentGrid m_work;
    QList<TeacherLine> m_lines;
    std::optional<qint64> m_teacher;
    QLabel* m_wait = nullptr;
    QWidget* m_body = nullptr;
    QComboBox* m_teachers = nullptr;
    CountGrid* m_main = nullptr;
    CountGrid* m_teacherGrid = nullptr;
    QLabel* m_courseAll = nullptr;
    QLabel* m_teacherAll = nullptr;
    QLabel* m_assignedAll = nullptr;
    QLabel* m_loadState = nullptr;
    TeacherLoad m_load;
};
