/*
 * Finds the slots a picked lesson can be exchanged with in the stored timetable, and writes the
 * chosen exchange. load() or setModel() fills m_model and m_sectionsMatch, and every search
 * returns nothing while the flag is false. Each rule question builds Rules from the current boxes,
 * so setBoxes applies to the next search. exchange() applies the cycle to a copy and records each
 * changed cell of the section row and of the teacher rows as one StoredChange.
 */
#include "results/manualexchange.h"

#include <algorithm>

#include "construct/storedtimetable.h"
#include "core/days.h"
#include "shell/storedchange.h"
#include "store/database.h"
#include "store/programvalues.h"
#include "store/schema.h"

DbError ManualExchange::load(Database& db, int maxDay, int maxClass)
{
    // Starts from an empty model and a false flag, so the previous timetable is never kept across
    // a reload.
    m_model = RunModel();
    m_sectionsMatch = false;
    return loadStoredTimetable(db, m_model, SchoolWeek{maxDay, maxClass, programValues().startDayIndex}, &m_sectionsMatch);
}

// A lesson that can take part in an exchange: not an activity (-1), and its
// teacher has a result row.
bool ManualExchange::lessonCanBeMoved(int section, int slot) const
{
    const CellValue c = m_model.classCell(section, slot);
    return c.isLesson() && c.number != -1 && m_model.teacherOfCell(c) >= 0;
}

bool ManualExchange::canMove(CellValue code, int section, int from, int to) const
{
    return Rules(m_model, m_boxes.ruleOptions()).canMove(code, section, from, to, MoveMode::Move);
}

// The course tests alone (a lesson exchanged with another of its own teacher):
// the course may stand at the target and, on another day, the day does not
// already hold its most periods of the lesson.
bool ManualExchange::courseRulesAllow(CellValue code, int section, int from, int to) const
{
    const int grade = m_model.sections[section].grade;
    const int teacher = m_model.teacherOfCell(code);
    const int assignment = m_model.assignmentFor(grade, teacher, code.course);
    // With no assignment for this grade, teacher and course, no course test can pass.
    if (assignment < 0)
        return false;
    const RuleOptions o = m_boxes.ruleOptions();
    const Rules rules(m_model, o);
    if (!rules.courseAllowed(m_model.courseRowFor(grade, code.course), to))
        return false;
    // A move within one day leaves that day's count of the lesson unchanged. The day-full test
    // therefore runs only across days, and only while C_CAN_IN_DAY is unticked.
    if (dayOfSlot(from) == dayOfSlot(to) || !o.courseDayTest)
        return true;
    return !rules.courseDayFull(section, dayOfSlot(to), code, m_model.assignments[assignment].classMaxInDay);
}

ManualExchange::Pick ManualExchange::teacherPick(int teacherNo, int a) const
{
    const int t = m_model.teacherOfNo(teacherNo);
    const CellValue cell = t >= 0 ? m_model.teacherCell(t, a) : CellValue();
    if (!cell.isLesson())
        return Pick::NoLesson;
    // Activity is reported before the tables are checked, so an activity shows as Activity even
    // when the tables are out of step.
    if (cell.number == -1)
        return Pick::Activity;
    const int section = m_model.sectionOfId(cell.number);
    if (!m_sectionsMatch || section < 0)
        return Pick::OutOfStep;
    return classPick(m_model.sections[section].id, a);
}

ManualExchange::Pick ManualExchange::classPick(int sectionId, int a) const
{
    const int section = m_model.sectionOfId(sectionId);
    const CellValue c = section >= 0 ? m_model.classCell(section, a) : CellValue();
    if (!c.isLesson())
        return Pick::NoLesson;
    if (c.number == -1)
        return Pick::Activity;
    if (!m_sectionsMatch || !lessonCanBeMoved(section, a))
        return Pick::OutOfStep;
    return Pick::Movable;
}

int ManualExchange::sectionOfTeacherLesson(int teacherNo, int slot) const
{
    const int t = m_model.teacherOfNo(teacherNo);
    if (t < 0)
        return -1;
    const CellValue cell = m_model.teacherCell(t, slot);
    if (!cell.isLesson() || cell.number == -1)
        return -1;
    return m_model.sectionOfId(cell.number);
}

QString ManualExchange::teacherNameAt(int section, int slot) const
{
    const int t = m_model.teacherOfCell(m_model.classCell(section, slot));
    return t >= 0 ? m_model.teachers[t].name : QString();
}

ManualExchange::Targets ManualExchange::teacherTargets(int teacherNo, int a, bool threeWay) const
{
    Targets out;
    const int t = m_model.teacherOfNo(teacherNo);
    const int section = sectionOfTeacherLesson(teacherNo, a);
    // There are no targets without matching tables or a movable lesson at a; lessonCanBeMoved also
    // rejects activities and lessons whose teacher has no row.
    if (!m_sectionsMatch || section < 0 || !lessonCanBeMoved(section, a))
        return out;
    const CellValue c = m_model.classCell(section, a);
    for (int b : m_model.sectionSlots(section)) {
        // The teacher must be free at b to take the lesson there. This also excludes b == a, where
        // the teacher's own lesson stands.
        if (!m_model.teacherCell(t, b).isFree() || !lessonCanBeMoved(section, b))
            continue;
        const CellValue d = m_model.classCell(section, b);
        if (d.course == c.course || !canMove(c, section, a, b))
            continue;
        // b is olive when both lessons can move into each other's slot. When only the picked
        // lesson can reach b, b is yellow if threeWay is set and some third slot closes the
        // rotation.
        if (canMove(d, section, b, a))
            out.olive.push_back(b);
        else if (threeWay && rotationReaches(section, a, b))
            out.yellow.push_back(b);
    }
    return out;
}

// The yellow search: the lesson at B goes on to a slot X of another day whose
// lesson comes to A. A lesson without a teacher at X ends the search on X's day.
bool ManualExchange::rotationReaches(int section, int a, int b) const
{
    const CellValue d = m_model.classCell(section, b);
    const int grade = m_model.sections[section].grade;
    // Only days other than b's are searched for X, and a itself is skipped. A free cell at X is
    // passed over, while an activity at X ends the search of that day.
    for (int day = 0; day < m_model.maxDay; ++day) {
        if (day == dayOfSlot(b))
            continue;
        for (int p = 1; p <= m_model.periods(grade, day); ++p) {
            const int x = slotOf(day, p);
            if (x == a || !canMove(d, section, b, x))
                continue;
            const CellValue e = m_model.classCell(section, x);
            if (!e.isLesson())
                continue;
            if (e.number == -1)
                break;
            // The first X whose lesson has a teacher, differs in course from d and can move into a
            // answers yes; rotationSlots produces the full list.
            if (m_model.teacherOfCell(e) >= 0 && e.course != d.course && canMove(e, section, x, a))
                return true;
        }
    }
    return false;
}

std::vector<int> ManualExchange::rotationSlots(int teacherNo, int a, int b) const
{
    std::vector<int> out;
    const int section = sectionOfTeacherLesson(teacherNo, a);
    if (!m_sectionsMatch || section < 0 || !lessonCanBeMoved(section, a) || !lessonCanBeMoved(section, b))
        return out;
    const CellValue d = m_model.classCell(section, b);
    for (int x : m_model.sectionSlots(section)) {
        // Every slot of the section is tried, b's day included. X must hold a movable lesson of
        // another course that can go to a, and d must be able to move to X.
        if (x == a || x == b || !lessonCanBeMoved(section, x))
            continue;
        const CellValue e = m_model.classCell(section, x);
        if (canMove(d, section, b, x) && e.course != d.course && canMove(e, section, x, a))
            out.push_back(x);
    }
    return out;
}

ManualExchange::Targets ManualExchange::classTargets(int sectionId, int a) const
{
    Targets out;
    const int section = m_model.sectionOfId(sectionId);
    if (!m_sectionsMatch || section < 0 || !lessonCanBeMoved(section, a))
        return out;
    const CellValue c = m_model.classCell(section, a);
    for (int b : m_model.sectionSlots(section)) {
        if (b == a || !lessonCanBeMoved(section, b))
            continue;
        const CellValue d = m_model.classCell(section, b);
        if (d.course == c.course)
            continue;
        // Two lessons with equal number, which are the same teacher's, swap without changing when
        // that teacher is busy, so only the course tests are asked. Lessons of different teachers
        // need the full move test both ways.
        const bool target = d.number == c.number
                                ? courseRulesAllow(c, section, a, b) && courseRulesAllow(d, section, b, a)
                                : canMove(c, section, a, b) && canMove(d, section, b, a);
        if (target)
            out.olive.push_back(b);
    }
    return out;
}

QString ManualExchange::exchangePrompt(int section, int b) const
{
    // dayOfSlot counts days from 0 and the name lookup counts from 1, hence the +1.
    return QStringLiteral("سيتم نقل المدرس الحالي بدل من ") + QLatin1Char('\n') + teacherNameAt(section, b)
           + QStringLiteral(" يوم ") + dayNameOfNumber(dayOfSlot(b) + 1) + QStringLiteral(" الحصة ")
           + QString::number(periodOfSlot(b)) + QLatin1Char('\n') + ExchangeTexts::Sure;
}

QString ManualExchange::rotationCaption(int section, int b) const
{
    return teacherNameAt(section, b) + QStringLiteral(" يوم ") + dayNameOfNumber(dayOfSlot(b) + 1)
           + QStringLiteral(" الحصة ") + QString::number(periodOfSlot(b));
}

DbError ManualExchange::exchange(Database& db, int section, const std::vector<int>& cycle, StoredChange& change,
                                 bool* stale) const
{
    // The change is cleared first so that a refused or failed call hands back no earlier edits.
    change = StoredChange();
    RunModel after = m_model;
    // Two slots swap their lessons and three turn round A -> B -> X. Any other size fails before
    // anything is written.
    if (cycle.size() == 2)
        after.rotateLessons(section, {cycle[0], cycle[1]});
    else if (cycle.size() == 3)
        after.rotateLessons(section, {cycle[0], cycle[1], cycle[2]});
    else
        return DbError::make(EngineError::Unknown, QStringLiteral("an exchange takes two or three slots"));

    // Only cells whose value changed are recorded, each with its value before and after, keyed by
    // section ID or TEACHER_NO and by the slot's TE_ column.
    for (int s : cycle) {
        const CellValue was = m_model.classCell(section, s);
        const CellValue now = after.classCell(section, s);
        if (!(was == now))
            change.add(QStringLiteral("FASEL_FINAL"), QStringLiteral("ID"), m_model.sections[section].id,
                       Schema::slotColumn(QStringLiteral("TE_"), s), m_model.cellVariant(was), after.cellVariant(now));
    }
    // Every teacher row is compared at the cycle's slots, since both the teacher leaving a slot
    // and the one arriving there change.
    for (int t = 0; t < int(m_model.teachers.size()); ++t)
        for (int s : cycle) {
            const CellValue was = m_model.teacherCell(t, s);
            const CellValue now = after.teacherCell(t, s);
            if (!(was == now))
                change.add(QStringLiteral("TEACHER_FINAL"), QStringLiteral("TEACHER_NO"), m_model.teachers[t].teacherNo,
                           Schema::slotColumn(QStringLiteral("TE_"), s), m_model.cellVariant(was),
                           after.cellVariant(now));
        }
    return change.write(db, stale);
}
