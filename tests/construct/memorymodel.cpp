/*
 * Builds a RunModel in memory for tests, without a database. The constructor makes one grade (year
 * 1) with the given sections and the same number of periods on every day. teacher(), course() and
 * assign() append rows and return their 0-based index, and they share course indexes through
 * internCourse(). prepare() builds the indexes and runs prepareRun. The tests call put() and
 * code() only after prepare().
 */
#include "memorymodel.h"

#include "construct/preparation.h"

MemoryModel::MemoryModel(int days, int periods, int sections)
{
    // maxDay and maxClass bound the days and the periods of a day for the whole model.
    model.maxDay = days;
    model.maxClass = periods;
    GradeInfo g;
    g.yearNo = 1;
    g.name = QStringLiteral("الأول");
    g.shortName = QStringLiteral("أول");
    // Only the first `days` entries of periods are set; every one of them gets the same period
    // count.
    for (int d = 0; d < days; ++d)
        g.periods[d] = periods;
    g.inSchool = true;
    g.sectionCount = sections;
    model.grades.push_back(g);
}

// Returns the position in model.teachers, not the teacher number; the teacher suits every slot.
int MemoryModel::teacher(int number, int maxInDay, int maxTogether)
{
    TeacherInfo t;
    t.teacherNo = number;
    t.name = QStringLiteral("مدرس %1").arg(number);
    t.maxInDay = maxInDay;
    t.maxTogether = maxTogether;
    t.suits.fill(true);
    model.teachers.push_back(t);
    return int(model.teachers.size()) - 1;
}

// The row id is its 1-based position; internCourse gives the same index for the same name, so
// assign() with that name links to this row.
int MemoryModel::course(const QString& name, int count)
{
    CourseRowInfo c;
    c.id = int(model.courseRows.size()) + 1;
    c.yearNo = 1;
    c.course = model.internCourse(name);
    c.count = count;
    c.allowed.fill(true);
    model.courseRows.push_back(c);
    return int(model.courseRows.size()) - 1;
}

int MemoryModel::assign(int teacherNo, int fasel, const QString& course)
{
    Assignment a;
    a.id = int(model.assignments.size()) + 1;
    a.teacherNo = teacherNo;
    a.yearNo = 1;
    a.fasel = fasel;
    a.course = model.internCourse(course);
    model.assignments.push_back(a);
    return int(model.assignments.size()) - 1;
}

RunModel& MemoryModel::prepare()
{
    model.buildIndexes();
    prepareRun(model);
    return model;
}

// A class-cell code: it holds the teacher number, and the kind is passed through.
CellValue MemoryModel::code(int teacherNo, const QString& course, char kind) const
{
    return CellValue::code(teacherNo, model.courseIndex(course), kind);
}

// `section` is a 0-based index into model.sections. The class cell stores the teacher number,
// while the teacher cell stores that section's id with the same course and kind.
void MemoryModel::put(int teacherNo, int section, const QString& course, int slot, char kind)
{
    const int c = model.courseIndex(course);
    model.loadClassCell(section, slot, CellValue::code(teacherNo, c, kind));
    model.loadTeacherCell(model.teacherOfNo(teacherNo), slot, CellValue::code(model.sections[section].id, c, kind));
}
