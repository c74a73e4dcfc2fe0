#include "construct/generalmove.h"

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

bool move2Way(RunModel& model, const Rules& rules, int sectionId, int teacher, int day, int period, bool sameDay)
{
    const int a = 10 * day + period;
    const int section = sectionToMove(model, sectionId, teacher, a);
    if (section < 0)
        return false;
    const CellValue c = model.classCell(section, a);
    const int teacherNo = model.teachers[teacher].teacherNo;
    for (int b : model.sectionSlots(section)) {
        if (!sameDay && (b - 1) / 10 == day)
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
        const int tc = model.teacherOfCell(c);
        const int td = model.teacherOfCell(d);
        const CellValue atA = model.teacherCell(tc, a);
        const CellValue atB = model.teacherCell(td, b);
        model.setTeacherCell(tc, a, CellValue::free());
        model.setTeacherCell(tc, b, atA);
        model.setTeacherCell(td, b, CellValue::free());
        model.setTeacherCell(td, a, atB);
        model.setClassCell(section, b, c);
        model.setClassCell(section, a, d);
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
    const int a = 10 * day + period;
    const int section = sectionToMove(model, sectionId, teacher, a);
    if (section < 0)
        return false;
    const CellValue c = model.classCell(section, a);
    const int teacherNo = model.teachers[teacher].teacherNo;
    const std::vector<int>& order = model.sectionSlots(section);
    for (int b : order) {
        if ((b - 1) / 10 == day)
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
            const int tc = model.teacherOfCell(c);
            const int td = model.teacherOfCell(d);
            const int te = model.teacherOfCell(e);
            const CellValue atA = model.teacherCell(tc, a);
            const CellValue atB = model.teacherCell(td, b);
            const CellValue atX = model.teacherCell(te, x);
            model.setTeacherCell(tc, a, CellValue::free());
            model.setTeacherCell(td, b, CellValue::free());
            model.setTeacherCell(te, x, CellValue::free());
            model.setTeacherCell(tc, b, atA);
            model.setTeacherCell(td, x, atB);
            model.setTeacherCell(te, a, atX);
            model.setClassCell(section, b, c);
            model.setClassCell(section, x, d);
            model.setClassCell(section, a, e);
            return true;
        }
    }
    return false;
}
