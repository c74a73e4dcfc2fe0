/*
 * Implements the placement tests over the model's teacher and class cells, each of them only
 * reading. The daily and run limits go through a TeacherDay built from the teacher cells, and
 * canMove chains the slot, course and limit tests, stopping at the first one that fails.
 */
#include "construct/rules.h"

#include "construct/runmodel.h"

int TeacherDay::longestRun() const
{
    return longestRunAfter(0, 0);
}

int TeacherDay::longestRunAfter(int from, int to) const
{
    int best = 0;
    int run = 0;
    for (int p = 1; p <= last; ++p) {
        // A period counts as busy when it is the target, or when it was busy and is not the
        // source: busy 2, 3 and 5 with from 5 and to 4 give a run of 2 to 4, so 3.
        const bool b = p == to || (p != from && busy[p]);
        run = b ? run + 1 : 0;
        if (run > best)
            best = run;
    }
    return best;
}

TeacherDay Rules::teacherDay(int teacher, int day, int last) const
{
    TeacherDay d;
    d.last = last;
    for (int p = 1; p <= last; ++p) {
        d.busy[p] = m_model.teacherCell(teacher, slotOf(day, p)).isLesson();
        d.lessons += d.busy[p];
    }
    return d;
}

TeacherDay Rules::teacherDay(int teacher, int day) const
{
    return teacherDay(teacher, day, m_model.maxClass);
}

bool Rules::teacherTakes(int teacher, int section, int to, int from) const
{
    if (teacher < 0)
        return false;
    if (m_options.deleteTeacherRules)
        return true;
    const CellValue at = m_model.teacherCell(teacher, to);
    if (at.isFree())
        return true;
    if (at.isUnsuitable())
        return m_options.admitUnsuitableTarget;
    if (!at.isLesson())
        return false;
    // An occupied target passes only when both it and the source hold this section's id, so
    // without a section it fails.
    if (section < 0)
        return false;
    const int id = m_model.sections[section].id;
    return at.number == id && m_model.teacherCell(teacher, from).isLesson()
        && m_model.teacherCell(teacher, from).number == id;
}

int Rules::courseLessonsOnDay(int section, int day, CellValue code) const
{
    const int periods = m_model.periods(m_model.sections[section].grade, day);
    int n = 0;
    for (int p = 1; p <= periods; ++p)
        if (m_model.classCell(section, slotOf(day, p)).sameLesson(code))
            ++n;
    return n;
}

bool Rules::courseDayFull(int section, int day, CellValue code, int limit) const
{
    // At or above the limit: a day that already holds more (a pair against
    // a limit of 1) takes no further lesson either.
    return courseLessonsOnDay(section, day, code) >= limit;
}

bool Rules::teacherDayFull(int teacher, int day) const
{
    // With the allowance at Strict (0), a teacher with maxInDay 5 is full at 5 lessons.
    return m_model.teachers[teacher].maxInDay + m_options.maxDayValue <= teacherDay(teacher, day).lessons;
}

bool Rules::runTooLongAfterMove(int teacher, Slot from, Slot to) const
{
    const TeacherDay d = teacherDay(teacher, to.day);
    // On the same day the source period is vacated, so a move within the day does not count the
    // moved lesson twice.
    const int run = d.longestRunAfter(to.day == from.day ? from.period : 0, to.period);
    return m_model.teachers[teacher].maxTogether + m_options.maxClassValue + 1 <= run;
}

bool Rules::firstPlacementOverLimits(int teacher, int grade, int day, int period) const
{
    const TeacherDay d = teacherDay(teacher, day, m_model.periods(grade, day));
    const TeacherInfo& t = m_model.teachers[teacher];
    // Unlike teacherDayFull, this compares the count with maxInDay for equality, with no
    // allowance, over the grade's periods only.
    return d.lessons == t.maxInDay || t.maxTogether + 1 <= d.longestRunAfter(0, period);
}

bool Rules::canMove(CellValue code, int section, Slot from, Slot to, MoveMode mode) const
{
    const int grade = m_model.sections[section].grade;
    const int teacher = m_model.teacherOfCell(code);
    if (teacher < 0)
        return false;
    const int assignment = m_model.assignmentFor(grade, teacher, code.course);
    if (assignment < 0)
        return false;
    const Assignment& a = m_model.assignments[assignment];

    if (!teacherTakes(teacher, section, to.code(), from.code()))
        return false;
    if (!courseAllowed(m_model.courseRowFor(grade, code.course), to.code()))
        return false;
    // The target must be free for the teacher even when the wishes are overridden.
    if (m_options.requireFreeTarget && !teacherFree(teacher, to.code()))
        return false;

    // Placing always tests the course day but tests the teacher day only when strict; a move tests
    // both only across days, and the day limit only while it is on.
    if (mode == MoveMode::Place) {
        if (m_options.courseDayTest && courseDayFull(section, to.day, code, a.classMaxInDay))
            return false;
        if (m_options.maxDayValue == Allowance::Strict && teacherDayFull(teacher, to.day))
            return false;
    } else if (to.day != from.day) {
        if (m_options.courseDayTest && courseDayFull(section, to.day, code, a.classMaxInDay))
            return false;
        if (m_options.dayLimitOn() && teacherDayFull(teacher, to.day))
            return false;
    }
    // The run test comes last and applies in both modes whenever its allowance is not Off.
    if (!m_options.runLimitOn())
        return true;
    return !runTooLongAfterMove(teacher, from, to);
}

bool Rules::pairFits(const Assignment& a, int day, int period) const
{
    const GradeInfo& grade = m_model.grades[a.grade];
    const int periods = m_model.periods(a.grade, day);
    // The period must leave room for period + 1 on the day: with 6 periods, starts 1 .. 5 pass.
    if (periods < 2 || period < 1 || period >= periods)
        return false;
    if ((grade.rest1 && period == grade.class1) || (grade.rest2 && period == grade.class2))
        return false;
    const int s = slotOf(day, period);
    if (!m_model.classCell(a.section, s).isEmpty() || !m_model.classCell(a.section, s + 1).isEmpty())
        return false;
    // With the wishes overridden, a teacher cell passes unless it holds a lesson; otherwise it
    // must be free ("-1").
    const auto takes = [this](CellValue c) { return m_options.deleteTeacherRules ? !c.isLesson() : c.isFree(); };
    if (!takes(m_model.teacherCell(a.teacher, s)) || !takes(m_model.teacherCell(a.teacher, s + 1)))
        return false;
    // The pair's code is the assignment's class code of kind '2'; courseDayFull counts any kind of
    // the same lesson and compares that count with classMaxInDay.
    return !courseDayFull(a.section, day, m_model.classCode(a, '2'), a.classMaxInDay);
}
