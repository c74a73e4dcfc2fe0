/*
 * Builds on MemoryModel to give the repair-stage tests a hand-made timetable. assign() also writes
 * the count into the course row of that name (creating a zero-count row if there is none) and sets
 * the assignment's day limit directly. build() only makes the indexes and empty final tables and
 * skips prepareRun, so those hand-set values are not replaced by derived ones. put(), activity()
 * and block() then write cells straight into both tables. context() owns a RunContext that uses
 * this object as its observer. The remaining methods read back texts, problems or snapshots.
 */
#include "repairmodel.h"

#include "construct/timetablevalidator.h"

#include "construct/preparation.h"
#include "construct/rules.h"

RepairModel::RepairModel(int days, int periods, int sections)
    : MemoryModel(days, periods, sections)
{
}

// Finds the first course row with the interned name; if none exists, one is appended with a count
// of 0 for assign() to overwrite.
int RepairModel::courseRow(const QString& course)
{
    const int name = model.internCourse(course);
    for (int r = 0; r < int(model.courseRows.size()); ++r)
        if (model.courseRows[r].course == name)
            return r;
    return MemoryModel::course(course, 0);
}

int RepairModel::assign(int teacherNo, int fasel, const QString& course, int count, int maxInDay)
{
    // The row's count is overwritten on each call, so the last assign() of a course decides that
    // row's count.
    model.courseRows[courseRow(course)].count = count;
    const int a = MemoryModel::assign(teacherNo, fasel, course);
    model.assignments[a].courseCount = count;
    model.assignments[a].classMaxInDay = maxInDay;
    return a;
}

void RepairModel::build()
{
    model.buildIndexes();
    makeTeacherFinale(model);
    makeFaselFinale(model);
}

void RepairModel::block(int teacherNo, std::initializer_list<int> at)
{
    // Marks the teacher unsuitable at each listed slot; class cells are left alone.
    for (int s : at)
        model.loadTeacherCell(model.teacherOfNo(teacherNo), s, CellValue::unsuitable());
}

void RepairModel::forbid(const QString& course, std::initializer_list<int> at)
{
    const int name = model.courseIndex(course);
    // Every course row with that name is touched, whatever its grade.
    for (CourseRowInfo& r : model.courseRows)
        if (r.course == name)
            for (int s : at)
                r.allowed[s] = false;
}

void RepairModel::put(int teacherNo, int fasel, const QString& course, int slot, char kind)
{
    // `fasel` is 1-based within grade 1; sectionOf turns it into the section index used by the
    // tables.
    const int section = model.sectionOf(1, fasel);
    const int c = model.internCourse(course);
    model.loadClassCell(section, slot, CellValue::code(teacherNo, c, kind));
    model.loadTeacherCell(model.teacherOfNo(teacherNo), slot, CellValue::code(model.sections[section].id, c, kind));
    // Only the first assignment matching teacher, section number and course gets its COURSE_TAKE
    // raised; with no match, the lesson is placed but not counted.
    for (Assignment& a : model.assignments)
        if (a.teacherNo == teacherNo && a.fasel == fasel && a.course == c) {
            ++a.courseTake;
            break;
        }
}

void RepairModel::activity(int teacherNo, int fasel, const QString& course, int slot)
{
    const int c = model.internCourse(course);
    // Number -1 in both cells marks an activity; no assignment's COURSE_TAKE changes.
    model.loadClassCell(model.sectionOf(1, fasel), slot, CellValue::code(-1, c));
    model.loadTeacherCell(model.teacherOfNo(teacherNo), slot, CellValue::code(-1, c));
}

RunContext& RepairModel::context(int maxDayValue, int maxClassValue)
{
    // Each call replaces the context held here, so only the latest one stays owned by this model.
    m_ctx = std::make_unique<RunContext>(model, *this);
    m_ctx->setAllowances(maxDayValue, maxClassValue);
    return *m_ctx;
}

Rules RepairModel::rules(int maxDayValue, int maxClassValue)
{
    // Rules come from a freshly made context with these allowances.
    return context(maxDayValue, maxClassValue).rules();
}

QString RepairModel::cls(int fasel, int slot) const
{
    return model.cellText(model.classCell(model.sectionOf(1, fasel), slot));
}

QString RepairModel::tch(int teacherNo, int slot) const
{
    return model.cellText(model.teacherCell(model.teacherOfNo(teacherNo), slot));
}

QString RepairModel::code(int teacherNo, const QString& course, char kind) const
{
    return model.cellText(CellValue::code(teacherNo, model.courseIndex(course), kind));
}

QString RepairModel::inconsistency() const
{
    const QStringList problems = timetableProblems(model);
    // Only the first problem found is reported.
    return problems.isEmpty() ? QString() : problems.first();
}

bool RepairModel::unchangedSince(const TimetableCells& before) const
{
    // Compares only the class and teacher cells of a fresh snapshot, nothing else in the model.
    const TimetableCells now = cells();
    return now.classCells == before.classCells && now.teacherCells == before.teacherCells;
}
