/*
 * Frees a teacher's slot by moving the section's lesson there to another slot of the same section.
 * move2Way moves it into an empty slot or swaps it with another teacher's lesson, and
 * generalMove3Way rotates three lessons. Each candidate is checked with Rules::canMove against the
 * unchanged timetable, and only then do shiftLesson or rotateLessons write the change.
 */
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
    // The class cell must still hold this teacher's lesson, compared by teacherNo; a fixed cell or
    // a non-lesson stops the move.
    if (c.isFixed() || !c.isLesson() || c.number != model.teachers[teacher].teacherNo)
        return -1;
    return section;
}

bool move2Way(RunModel& model, const Rules& rules, int sectionId, int teacher, int day, int period, bool sameDay)
{
    const int a = slotOf(day, period);
    const int section = sectionToMove(model, sectionId, teacher, a);
    if (section < 0)
        return false;
    const CellValue c = model.classCell(section, a);
    const int teacherNo = model.teachers[teacher].teacherNo;
    // Candidates come in sectionSlots order and the first that passes is taken, so the result
    // depends on that order.
    for (int b : model.sectionSlots(section)) {
        // Only the plain variant skips the lesson's own day; the Tahseen variant (sameDay true)
        // also searches there.
        if (!sameDay && dayOfSlot(b) == day)
            continue;
        const CellValue d = model.classCell(section, b);
        if (d.isEmpty()) {
            if (rules.canMove(c, section, a, b, MoveMode::Move)) {
                model.shiftLesson(section, a, b);
                return true;
            }
            continue;
        }
        // A lesson of the same teacher is skipped, since swapping it in would leave the teacher
        // booked at slot a.
        if (!d.isMovable() || d.number == teacherNo)
            continue;
        if (!rules.canMove(c, section, a, b, MoveMode::Move) || !rules.canMove(d, section, b, a, MoveMode::Move))
            continue;
        // With two slots the rotation is a plain swap: c goes to b and d goes to a.
        model.rotateLessons(section, {a, b});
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
            if (rules.canMove(c, section, a, b, MoveMode::Move)) {
                model.shiftLesson(section, a, b);
                return true;
            }
            continue;
        }
        // Here d may belong to any teacher; only e, which lands on a, must belong to another
        // teacher.
        if (!d.isMovable() || !rules.canMove(c, section, a, b, MoveMode::Move))
            continue;
        for (int x : order) {
            if (x == b)
                continue;
            const CellValue e = model.classCell(section, x);
            // x == a is ruled out by the teacherNo test, since a holds this teacher's lesson.
            if (!e.isMovable() || e.number == teacherNo)
                continue;
            if (!rules.canMove(d, section, b, x, MoveMode::Move) || !rules.canMove(e, section, x, a, MoveMode::Move))
                continue;
            // The rotation: c A -> B, d B -> X, e X -> A.
            model.rotateLessons(section, {a, b, x});
            return true;
        }
    }
    return false;
}
