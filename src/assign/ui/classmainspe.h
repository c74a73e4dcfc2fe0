#pragma once

#include <optional>

#include "assign/gradecoursestore.h"
#include "shell/ui/screenpattern.h"
#include "store/database.h"

class CountGrid;
class CountGridMode;
class QComboBox;
class QLabel;

// "اسناد المواد الدراسية لعدد حصصها في الصف": per course of a grade its
// periods a week, kind, pairs and paired periods, in REST_GRID (one row per
// course, keyed by COURSE_IN_SCHOOL.ID), with the section's periods
// (FASEL_ALL) beside the courses' total (COURSE_ALL_1).
class ClassMainSpe : public ScreenPattern {
    Q_OBJECT
public:
    enum Column { Name, Count, Kind, Pairs, PairedPeriods };
    // The rows the grid shows without scrolling: a grade's courses.
    static constexpr int GradeRows = 12;

    explicit ClassMainSpe(QWidget* parent = nullptr);

    // "حفظ": writes the grade shown when the change flag is set.
    bool save();

    static QString activityText() { return QStringLiteral("مادة نشاط"); }
    static QString basicText() { return QStringLiteral("مادة أساسية"); }
    static QString pairsText() { return QStringLiteral("متتالية"); }
    static QString singlesText() { return QStringLiteral("غير متتالية"); }

protected:
    bool saveChanges() override { return save(); }
    bool editsOutdated() override;
    void refresh() override;

private:
    void gradeChosen();
    void showGrade();
    void cellEdited(int row, int col, int delta);

    Database m_db;
    GradeCourseStore m_store{m_db};
    QComboBox* m_grades = nullptr;
    CountGrid* m_grid = nullptr;
    CountGridMode* m_mode = nullptr;
    QLabel* m_faselAll = nullptr;
    QLabel* m_courseAll = nullptr;
    std::optional<qint64> m_shownYear;
    QList<GradeCourse> m_shownCourses;  // the stored rows the grid started from
};
