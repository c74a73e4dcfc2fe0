#include "construct/rules.h"
#include "core/slot.h"

#include "construct/runmodel.h"

int Rules::longestRun(const bool* busy, int last)
{
    int best = 0;
    int run = 0;
    for (int i = 1; i <= last; ++i) {
        run = busy[i] ? run + 1 : 0;
        if (run > best)
            best = run;
    }
    return best;
}

int Rules::busyRow(int teacher, int day, int last, bool* busy) const
{
    int n = 0;
    for (int i = 0; i < 12; ++i)
        busy[i] = false;
    for (int i = 1; i <= last; ++i) {
        busy[i] = m_model.teacherCell(teacher, slotOf(day, i)).isLesson();
        n += busy[i];
    }
    return n;
}

bool Rules::checkTeacherYesNo(int teacher, int section, int to, int from) const
{
    if (teacher < 0)
        return false;
    if (m_options.deleteTeacherRules)
        return true;
    const CellValue at = m_model.teacherCell(teacher, to);
    if (at.isFree())
        return true;
    if (at.isUnsuitable() || !at.isLesson())
        return false;
    if (section < 0)
        return false;
    const int id = m_model.sections[section].id;
    return at.number == id && m_model.teacherCell(teacher, from).isLesson()
        && m_model.teacherCell(teacher, from).number == id;
}

bool Rules::checkCourseYesNo(int courseRow, int slot) const
{
    if (courseRow < 0)
        return false;
    if (m_options.deleteCourseRules)
        return true;
    return m_model.courseRows[courseRow].allowed[slot];
}

bool Rules::canFixInDay(int section, int day, CellValue code, int limit) const
{
    const int periods = m_model.periods(m_model.sections[section].grade, day);
    int n = 0;
    for (int p = 1; p <= periods; ++p)
        if (m_model.classCell(section, slotOf(day, p)).sameLesson(code))
            ++n;
    return n == limit;
}

bool Rules::canTeacherInDay(int teacher, int day) const
{
    int n = 0;
    for (int i = 1; i <= m_model.maxClass; ++i)
        n += m_model.teacherCell(teacher, slotOf(day, i)).isLesson();
    return m_model.teachers[teacher].maxInDay + m_options.maxDayValue <= n;
}

bool Rules::canTeacherInDayToGa(int teacher, int fromDay, int fromPeriod, int toDay, int toPeriod) const
{
    bool busy[12];
    busyRow(teacher, toDay, m_model.maxClass, busy);
    if (toDay == fromDay && fromPeriod >= 0 && fromPeriod < 12)
        busy[fromPeriod] = false;
    if (toPeriod >= 0 && toPeriod < 12)
        busy[toPeriod] = true;
    return m_model.teachers[teacher].maxTogether + m_options.maxClassValue + 1 <= longestRun(busy, m_model.maxClass);
}

bool Rules::l1CheckTeacherClassInDayTo(int teacher, int grade, int day, int period) const
{
    const int last = m_model.periods(grade, day);
    bool busy[12];
    const int n = busyRow(teacher, day, last, busy);
    if (period >= 0 && period < 12)
        busy[period] = true;
    const TeacherInfo& t = m_model.teachers[teacher];
    return n == t.maxInDay || t.maxTogether + 1 <= longestRun(busy, last);
}

bool Rules::canMove(CellValue code, int section, int fromDay, int fromPeriod, int toDay, int toPeriod, int mode) const
{
    const int from = slotOf(fromDay, fromPeriod);
    const int to = slotOf(toDay, toPeriod);
    const int grade = m_model.sections[section].grade;
    const int teacher = m_model.teacherOfCell(code);
    if (teacher < 0)
        return false;
    const int assignment = m_model.assignmentFor(grade, teacher, code.course);
    if (assignment < 0)
        return false;
    const Assignment& a = m_model.assignments[assignment];

    if (!checkTeacherYesNo(teacher, section, to, from))
        return false;
    if (!checkCourseYesNo(m_model.courseRowFor(grade, code.course), to))
        return false;
    // The target must be free for the teacher even when the wishes are overridden.
    if (!m_model.teacherCell(teacher, to).isFree())
        return false;

    if (mode != 1) {
        if (canFixInDay(section, toDay, code, a.classMaxInDay))
            return false;
        if (m_options.maxDayValue == 0 && canTeacherInDay(teacher, toDay))
            return false;
    } else if (toDay != fromDay) {
        if (canFixInDay(section, toDay, code, a.classMaxInDay))
            return false;
        if (m_options.maxDayValue != 10 && canTeacherInDay(teacher, toDay))
            return false;
    }
    if (m_options.maxClassValue == 10)
        return true;
    return !canTeacherInDayToGa(teacher, fromDay, fromPeriod, toDay, toPeriod);
}
