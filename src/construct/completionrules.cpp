/*
 * Answers the completion search's placement questions on the run model through two rule sets: one
 * with the options as given, and one with the teachers' rules deleted, which lets pairBlock tell a
 * pair that fails only for wishes from one with no place at all. singleStands and pairStands take
 * a written lesson's cells out with a scoped Lifted, run the stage's test, and get the cells back
 * when the scope ends. tryChange writes a found change all or nothing: it checks that every lifted
 * lesson still holds, lifts them, and places the new lessons until one meets an Occupied cell,
 * undoing everything on failure.
 */
#include "construct/completionrules.h"

#include <algorithm>

#include "construct/runmodel.h"
#include "core/slot.h"

namespace {
// Works on a copy, so the caller's options keep their teacher rules; the result feeds m_wishFree.
RuleOptions withoutWishes(RuleOptions options)
{
    options.deleteTeacherRules = true;
    return options;
}
}  // namespace

CompletionRules::CompletionRules(RunModel& model, const RuleOptions& options)
    : m_model(model), m_rules(model, options), m_wishFree(model, withoutWishes(options))
{
}

// Builds fresh rule sets bound to the other model from this one's options and copies the quality
// allowances, so both models judge the limits alike.
CompletionRules::CompletionRules(const CompletionRules& other, RunModel& model)
    : m_model(model), m_rules(model, other.m_rules.options()), m_wishFree(model, other.m_wishFree.options()),
      m_qualityDay(other.m_qualityDay), m_qualityRun(other.m_qualityRun)
{
}

int CompletionRules::singleBlock(int assignment, int slot) const
{
    const Assignment& a = m_model.assignments[assignment];
    // A taken section cell or a teacher lesson ends the test as Occupied at once; the wish and
    // course bits are gathered only when the cells could take the lesson.
    if (!m_model.classCell(a.section, slot).isEmpty() || m_model.teacherCell(a.teacher, slot).isLesson())
        return Occupied;
    int block = 0;
    // A single lesson needs a free teacher cell even when the wishes are overridden.
    if (!m_rules.teacherTakes(a.teacher, a.section, slot, slot) || !m_model.teacherCell(a.teacher, slot).isFree())
        block |= TeacherWish;
    if (!m_rules.courseAllowed(a.courseRow, slot))
        block |= CourseCondition;
    return block;
}

int CompletionRules::pairBlock(int assignment, int slot) const
{
    const Assignment& a = m_model.assignments[assignment];
    const int day = dayOfSlot(slot);
    const int period = periodOfSlot(slot);
    int block = 0;
    // The pair stage's test; failing it only for the teacher's wishes is
    // a wish, anything else (periods, breaks, taken cells) is no place.
    if (!m_rules.pairFits(a, day, period)) {
        // When the options already delete the teacher rules, the wish-free set runs the same test,
        // so the failure cannot be a wish and counts as no place.
        if (m_rules.options().deleteTeacherRules || !m_wishFree.pairFits(a, day, period))
            return Occupied;
        block |= TeacherWish;
    }
    // Stricter than the pair stage: both periods meet the course's conditions.
    for (const int s : {slot, slot + 1})
        if (!m_rules.courseAllowed(a.courseRow, s))
            block |= CourseCondition;
    return block;
}

bool CompletionRules::limitsHard() const
{
    return m_rules.options().dayLimitOn() || m_rules.options().runLimitOn();
}

void CompletionRules::setQualityAllowances(int dayValue, int runValue)
{
    // Negative allowances are clamped to 0, so a quality limit is never below the teacher's own
    // maximum.
    m_qualityDay = std::max(0, dayValue);
    m_qualityRun = std::max(0, runValue);
}

int CompletionRules::dayLimit(int teacher) const
{
    // Example: maxInDay 5 with the day limit off and a quality allowance of 1 gives 6; with the
    // limit on and maxDayValue 0 it gives 5.
    const int allowance = m_rules.options().dayLimitOn() ? m_rules.options().maxDayValue : m_qualityDay;
    return m_model.teachers[teacher].maxInDay + allowance;
}

int CompletionRules::runLimit(int teacher) const
{
    const int allowance = m_rules.options().runLimitOn() ? m_rules.options().maxClassValue : m_qualityRun;
    return m_model.teachers[teacher].maxTogether + allowance;
}

bool CompletionRules::teacherBusy(int teacher, int slot) const
{
    return m_model.teacherCell(teacher, slot).isLesson();
}

bool CompletionRules::teacherDayOver(int teacher, int day) const
{
    const TeacherDay d = m_rules.teacherDay(teacher, day);
    // Over when either the lesson count or the longest run passes its limit; teacherRunOverOnly
    // below keeps only the case where the count is within and the run alone is over.
    return d.lessons > dayLimit(teacher) || d.longestRun() > runLimit(teacher);
}

bool CompletionRules::teacherRunOverOnly(int teacher, int day) const
{
    const TeacherDay d = m_rules.teacherDay(teacher, day);
    return d.lessons <= dayLimit(teacher) && d.longestRun() > runLimit(teacher);
}

int CompletionRules::teacherDayLessons(int teacher, int day) const
{
    return m_rules.teacherDay(teacher, day).lessons;
}

int CompletionRules::pairsWanted(int assignment) const
{
    const Assignment& a = m_model.assignments[assignment];
    const CourseRowInfo& course = m_model.courseRows[a.courseRow];
    // Example: need 5 and togetherNumber 4 give min(2, 2) = 2 pairs; a course that is not
    // together, or is an activity, gives 0.
    return course.together && !course.activity ? std::min(a.need() / 2, course.togetherNumber / 2) : 0;
}

void CompletionRules::liftSingle(int assignment, int slot)
{
    // Removal goes by section and slot only; the assignment serves just to find the section.
    m_model.removeLesson(m_model.assignments[assignment].section, slot);
}

void CompletionRules::liftPair(int assignment, int slot)
{
    // A pair comes out as two singles, one for each of its periods.
    liftSingle(assignment, slot);
    liftSingle(assignment, slot + 1);
}

void CompletionRules::placeSingle(int assignment, int slot)
{
    m_model.placeLesson(assignment, slot);
}

void CompletionRules::placePair(int assignment, int slot)
{
    m_model.placePair(assignment, slot);
}

namespace {
// Takes a lesson's cells out for a test and puts them back after it, as
// they stood (the counters are not touched).
struct Lifted {
    // Saves both cells, then empties the section cell and sets the teacher cell to free or
    // unsuitable as the teacher's suits say, so a test sees the slot as never written.
    Lifted(RunModel& m, int section, int teacher, int slot) : m(m), section(section), teacher(teacher), slot(slot)
    {
        classCell = m.classCell(section, slot);
        teacherCell = m.teacherCell(teacher, slot);
        m.loadClassCell(section, slot, CellValue::empty());
        m.loadTeacherCell(teacher, slot,
                         m.teachers[teacher].suits[slot] ? CellValue::free() : CellValue::unsuitable());
    }
    ~Lifted()
    {
        m.loadClassCell(section, slot, classCell);
        m.loadTeacherCell(teacher, slot, teacherCell);
    }
    RunModel& m;
    int section, teacher, slot;
    CellValue classCell, teacherCell;
};
}  // namespace

bool CompletionRules::singleStands(int assignment, int slot)
{
    const Assignment& a = m_model.assignments[assignment];
    const CellValue code = m_model.classCode(a);
    // A single needs only the same lesson in the cell (sameLesson), while holds() compares against
    // the exact '1' code.
    if (!m_model.classCell(a.section, slot).sameLesson(code))
        return false;
    const Lifted lifted(m_model, a.section, a.teacher, slot);
    // The moving stages' test for a lesson put into a free slot.
    return m_rules.canMove(code, a.section, slot, slot, MoveMode::Place);
}

bool CompletionRules::pairStands(int assignment, int slot)
{
    const Assignment& a = m_model.assignments[assignment];
    const CellValue code = m_model.classCode(a, '2');
    // Both periods must carry the pair code exactly.
    if (!(m_model.classCell(a.section, slot) == code) || !(m_model.classCell(a.section, slot + 1) == code))
        return false;
    const Lifted first(m_model, a.section, a.teacher, slot);
    const Lifted second(m_model, a.section, a.teacher, slot + 1);
    // The pair stage's test: the pair's place and the section's count of the lesson that day.
    return pairBlock(assignment, slot) == 0
        && !m_rules.courseDayFull(a.section, dayOfSlot(slot), code, a.classMaxInDay);
}

void CompletionRules::place(const PlacedLesson& l)
{
    if (l.pair)
        placePair(l.assignment, l.slot);
    else
        placeSingle(l.assignment, l.slot);
}

void CompletionRules::lift(const PlacedLesson& l)
{
    if (l.pair)
        liftPair(l.assignment, l.slot);
    else
        liftSingle(l.assignment, l.slot);
}

bool CompletionRules::stands(const PlacedLesson& l)
{
    return l.pair ? pairStands(l.assignment, l.slot) : singleStands(l.assignment, l.slot);
}

bool CompletionRules::holds(const PlacedLesson& l) const
{
    const Assignment& a = m_model.assignments[l.assignment];
    const CellValue code = m_model.classCode(a, l.pair ? '2' : '1');
    return m_model.classCell(a.section, l.slot) == code && (!l.pair || m_model.classCell(a.section, l.slot + 1) == code);
}

bool CompletionRules::tryChange(const std::vector<PlacedLesson>& lifted, const std::vector<PlacedLesson>& found)
{
    // If another change has moved any lifted lesson, the model is left untouched.
    if (!std::all_of(lifted.begin(), lifted.end(), [this](const PlacedLesson& l) { return holds(l); }))
        return false;
    for (const PlacedLesson& l : lifted)
        lift(l);
    size_t put = 0;
    for (; put < found.size(); ++put) {
        const PlacedLesson& l = found[put];
        // Only Occupied stops the placing; wish and course-condition bits do not.
        if ((l.pair ? pairBlock(l.assignment, l.slot) : singleBlock(l.assignment, l.slot)) & Occupied)
            break;
        place(l);
    }
    if (put == found.size())
        return true;
    // Lifts the placed lessons in reverse order, then writes the lifted ones back, so the model
    // stands as before the call.
    while (put > 0)
        lift(found[--put]);
    for (const PlacedLesson& l : lifted)
        place(l);
    return false;
}
