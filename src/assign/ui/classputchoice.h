#pragma once

#include <array>
#include <optional>

#include "assign/gradecoursestore.h"
#include "assign/slotmarkstore.h"
#include "shell/ui/screenpattern.h"
#include "store/database.h"

class CountGrid;
class KeyedList;
class QComboBox;

// "تحديد شروط على مادة": the slots in which a course of a grade may stand.
// REST_GRID has a row per school day (day name in column 0) and a column per
// period; "**" marks a period the grade does not have that day.
class ClassPutChoice : public ScreenPattern {
    Q_OBJECT
public:
    explicit ClassPutChoice(QWidget* parent = nullptr);

    // "حفظ Enter": writes the course shown when the change flag is set.
    bool save();

    static QString lockedText() { return QStringLiteral("**"); }

protected:
    bool saveChanges() override { return save(); }
    bool editsOutdated() override;
    void refresh() override;

private:
    void gradeChosen();
    void courseChosen();
    // WRITE_GRID_DATA: a row per school day of the week as it is now.
    void writeDayRows();
    // Lays the grid out for the grade; false when the grade has no periods.
    bool makeTableGrid(bool quiet = false);
    void showCourse();
    // The slots the grid shows for the grade: its periods on the days shown.
    QList<int> shownSlots() const;

    Database m_db;
    GradeCourseStore m_courses{m_db};
    SlotMarkStore m_marks{m_db};
    QComboBox* m_grades = nullptr;
    KeyedList* m_courseList = nullptr;
    CountGrid* m_grid = nullptr;
    std::optional<qint64> m_shownYear;
    std::optional<qint64> m_shownCourse;  // the course whose marks the grid shows
    std::array<int, 6> m_days{};
    SlotFlags m_shownMarks{};  // the stored marks the grid started from
};
