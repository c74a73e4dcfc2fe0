#pragma once

#include <optional>

#include "assign/slotmarkstore.h"
#include "shell/ui/screenpattern.h"
#include "store/database.h"

class CountGrid;
class QComboBox;

// "تحديد شروط لرغبات المدرسين": the slots that suit a teacher, in REST_GRID
// (a row per school day, day name in column 0, a column per period of the day).
class TeacherChoice : public ScreenPattern {
    Q_OBJECT
public:
    explicit TeacherChoice(QWidget* parent = nullptr);

    // "حفظ Enter": writes the teacher shown when the change flag is set.
    bool save();

protected:
    bool saveChanges() override { return save(); }
    bool editsOutdated() override;
    void refresh() override;

private:
    void teacherChosen();
    // WRITE_GRID_D for the week as it is now.
    void layOutWeek();
    void showMarks();
    void fillTeachers();

    Database m_db;
    SlotMarkStore m_marks{m_db};
    QComboBox* m_teachers = nullptr;
    CountGrid* m_grid = nullptr;
    std::optional<qint64> m_shownTeacher;  // the teacher whose marks the grid shows
    SlotFlags m_shownMarks{};              // the stored marks the grid started from
};
