#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// The work still without a teacher, as COURSE_TEACHER_INSERT shows it: one
// row per section of every grade in the school that has basic courses, the
// grade's basic courses across (name order). A course cell is emptied once
// the course of that section has a teacher.
struct AssignmentGrid {
    static constexpr int FirstCourseColumn = 2;  // after "الصف" and "الفصل"

    struct Row {
        qint64 yearNo = 0;
        QString shortName;
        int section = 0;
        QStringList cells;  // course column i is cells[i]; empty = assigned or no course
    };
    struct Place {
        int firstRow = 0;  // the row of section 1
        int sections = 0;  // FASEL_COUNT
        int column = 0;    // the grid column of the course
    };

    int courseColumns = 0;  // the most basic courses any grade has
    QList<Row> rows;
    // Where each (grade, basic course) lies; held in memory, nothing else reads it.
    QHash<QPair<qint64, QString>, Place> places;

    // The cell of a section's course; none when the grade does not have the
    // course as a basic course or the section is not one of its 1 .. FASEL_COUNT.
    std::optional<QPair<int, int>> cellOf(qint64 yearNo, int section, const QString& course) const;
    // What the cell reads at (row, grid column); empty outside the course columns.
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
};
