#include "construct/generalmove.h"
#include "core/slot.h"

#include <array>
#include <initializer_list>

#include "construct/rules.h"
#include "construct/runmodel.h"

namespace {

// The section the exchange works on; -1 when there is nothing to move: an
// activity (-1), a section that does not exist, a lesson of kind "2", or a
// class cell that does not hold this teacher's lesson.
int sectionToMove(const RunModel& model, int sectionId, int teacher, int slot)
{
    if (sectionId == -1)
        return -1;
    const int section = model.sectionOfId(sectionId);
    if (section < 0)
        return -1;
    const CellValue c = model.classCell(section, slot);
    if (c.isFixed() || !c.isLesson() || c.number != model.teachers[teacher].teacherNo)
        return -1;
    return section;
}

// Moves the section's lessons round the slots in both tables: the lesson at
// the first slot goes to the second, and so on, the last one to the first.
// Every teacher cell is freed before any is written.
void rotateLessons(RunModel& model, int section, std::initializer_list<int> cycle)
{
    constexpr int Most = 3;
    const int n = int(cycle.size());
    std::array<int, Most> at{};
    std::array<CellValue, Most> lesson{};
    std::array<int, Most> teacher{};
    std::array<CellValue, Most> teacherCell{};
    int i = 0;
    for (int s : cycle) {
        at[i] = s;
        lesson[i] = model.classCell(section, s);
        teacher[i] = model.teacherOfCell(lesson[i]);
        teacherCell[i] = model.teacherCell(teacher[i], s);
        ++i;
    }
    for (i = 0; i < n; ++i)
        model.setTeacherCell(teacher[i], at[i], CellValue::free());
    for (i = 0; i < n; ++i)
        model.setTeacherCell(teacher[i], at[(i + 1) % n], teacherCell[i]);
    for (i = 0; i < n; ++i)
        model.setClassCell(section, at[(i + 1) % n], lesson[i]);
}

bool move2Way(RunModel& model, const Rules& rules, int sectionId, int teacher, int day, int period, bool sameDay)
{
    const int a = slotOf(day, period);
    const int section = sectionToMove(model, sectionId, teacher, a);
    if (section < 0)
        return false;
    const CellValue c = model.classCell(section, a);
    const int teacherNo = model.teachers[teacher].teacherNo;
    for (int b : model.sectionSlots(section)) {
        if (!sameDay && dayOfSlot(b) == day)
            continue;
        const CellValue d = model.classCell(section, b);
        if (d.isEmpty()) {
            if (rules.canMove(c, section, a, b, 1)) {
                model.shiftLesson(section, a, b);
                return true;
            }
            continue;
        }
        if (!d.isMovable() || d.number == teacherNo)
            continue;
        if (!rules.canMove(c, section, a, b, 1) || !rules.canMove(d, section, b, a, 1))
            continue;
        rotateLessons(model, section, {a, b});
        return true;
    }
    return false;
}

}  // namespace

bool generalMove2Way(RunModel& model, const Rules& rules, int sectionId, int teacher, int day, int period)
{
    return move2Way(model, rules, sectionId, teacher, day, period, false);
}

bool generalMove2WayTahseen(RunModel& model, const Rules& rules, int sectionId, int teacher, int day, int period)
{
    return move2Way(model, rules, sectionId, teacher, day, period, true);
}

bool generalMove3Way(RunModel& model, const Rules& rules, int sectionId, int teacher, int day, int period)
{
    const int a = slotOf(day, period);
    const int section = sectionToMove(model, sectionId, teacher, a);
    if (section < 0)
        return false;
    const CellValue c = model.classCell(section, a);
    const int teacherNo = model.teachers[teacher].teacherNo;
    const std::vector<int>& order = model.sectionSlots(section);
    for (int b : order) {
        if (dayOfSlot(b) == day)
            continue;
        const CellValue d = model.classCell(section, b);
        if (d.isEmpty()) {
            if (rules.canMove(c, section, a, b, 1)) {
                model.shiftLesson(section, a, b);
                return true;
            }
            continue;
        }
        if (!d.isMovable() || !rules.canMove(c, section, a, b, 1))
            continue;
        for (int x : order) {
            if (x == b)
                continue;
            const CellValue e = model.classCell(section, x);
            if (!e.isMovable() || e.number == teacherNo)
                continue;
            if (!rules.canMove(d, section, b, x, 1) || !rules.canMove(e, section, x, a, 1))
                continue;
            // The rotation: c A -> B, d B -> X, e X -> A.
            rotateLessons(model, section, {a, b, x});
            return true;
        }
    }
    return false;
}
