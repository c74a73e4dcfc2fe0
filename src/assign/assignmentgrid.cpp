/*
 * Finds the grid cell for a grade's section and basic course, and reads or writes cell text with
 * bounds checks.
 */
#include "assign/assignmentgrid.h"

std::optional<QPair<int, int>> AssignmentGrid::cellOf(qint64 yearNo, int section, const QString& course) const
{
    const auto it = places.constFind(qMakePair(yearNo, course));
    if (it == places.constEnd() || section < 1 || section > it->sections)
        return std::nullopt;
    // Sections run down from the grade's first row: firstRow 10 with section 3 gives row 12.
    return qMakePair(it->firstRow + section - 1, it->column);
}

QString AssignmentGrid::text(int row, int column) const
{
    // Columns before FirstCourseColumn hold labels, so they give a negative index and read as
    // empty.
    const int i = column - FirstCourseColumn;
    if (row < 0 || row >= rows.size() || i < 0 || i >= rows[row].cells.size())
        return {};
    return rows[row].cells[i];
}

void AssignmentGrid::setText(int row, int column, const QString& text)
{
    // A write outside the rows or course cells is ignored.
    const int i = column - FirstCourseColumn;
    if (row >= 0 && row < rows.size() && i >= 0 && i < rows[row].cells.size())
        rows[row].cells[i] = text;
}
