#pragma once

#include <array>

#include "construct/cellvalue.h"
#include "construct/runmodel.h"
#include "core/slot.h"

// The allowances on a teacher's daily count and longest run of lessons
// (MAX_DAY_VALUE, MAX_CLASS_VALUE): how far a timetable may go over the
// teacher's own limits. Strict is the limit itself; Off switches the test off.
namespace Allowance {
constexpr int Strict = 0;
constexpr int Off = 10;
}  // namespace Allowance

// How a lesson reaches the slot canMove() is asked about.
enum class MoveMode {
    Place,   // it does not stand at the source: a lesson being placed for the free source slot
    Move,    // it stands at the source and moves away from it
};

// The options the placement tests read.
struct RuleOptions {
    int maxDayValue = Allowance::Off;    // allowance on TEACHER_MAX_IN_DAY
    int maxClassValue = Allowance::Off;  // allowance on TEACHER_MAX_TOGETHER
    bool deleteTeacherRules = false;     // ChkDeleteTeacherRules "تجاوز رغبات المدرسين"
    bool deleteCourseRules = false;      // ChkDeleteCourceRules "تجاوز الشروط على مادة"
    bool withMaxInDay = false;           // WITH_MAX_IN_DAY: strict daily and consecutive limits in the first placement
    // The manual exchanges' switches; the defaults are the construction's.
    bool requireFreeTarget = true;       // canMove: the teacher cell at the target must be exactly "-1"
    bool admitUnsuitableTarget = false;  // teacherTakes admits a "0" cell; nothing else changes
    bool courseDayTest = true;           // canMove applies courseDayFull (the section's periods of a lesson a day)

    bool dayLimitOn() const { return maxDayValue != Allowance::Off; }
    bool runLimitOn() const { return maxClassValue != Allowance::Off; }
};

// A teacher's lessons on one day over periods 1 .. last.
struct TeacherDay {
    static constexpr int Periods = Slot::PeriodsPerDayMax + 2;
    std::array<bool, Periods> busy{};   // busy[p]: the teacher cell of period p holds a lesson
    int lessons = 0;
    int last = 0;

    int longestRun() const;
    // The longest run once the lesson at `from` has left (0: none) and one
    // has come to `to` (0: none).
    int longestRunAfter(int from, int to) const;
};

// The placement tests: the one module every placing, moving and exchanging
// stage asks before it writes a cell (the construction, the improvement pass,
// the manual exchanges and the completion search, each with its own options).
// Arguments are model indices (section, teacher, grade, assignment), slot
// codes (core/slot.h) and class-cell codes; nothing here writes.
//
// Each test says in its name what true means. The routines they stand for:
//
//   teacherTakes                 GENERAL_CHECK_TEACHER_YES_NO
//   courseAllowed                GENERAL_CHECK_COURSE_YES_NO
//   courseDayFull                GENERAL_CAN_FIX_IN_DAY
//   teacherDayFull               GENERAL_CAN_TEACHER_IN_DAY
//   runTooLongAfterMove          GENERAL_CAN_TEACHER_IN_DAY_TO_GA
//   firstPlacementOverLimits     L1_CHECK_TEACHEAR_CLASS_IN_DAY_TO
//   canMove                      GENERAL_CHECK_THIS_COURSE_CAN_MOVE
//   slotOpenForFirstPlacement    the slot tests of L1_MAKE_FIRST_TABLE_1
//   pairFits                     the slot tests of MAKE_TOGATHER_NEW
//   activityMarked               the slots of MAKE_TABLE_NASAT_BEGIN_1
class Rules {
public:
    Rules(const RunModel& model, const RuleOptions& options) : m_model(model), m_options(options) {}

    const RuleOptions& options() const { return m_options; }

    // The teacher may take the lesson at `to`: the cell there is "-1", or it
    // holds this section's lesson that the teacher also has at `from`, or it
    // is "0" and admitUnsuitableTarget is set. True at once when the
    // teachers' wishes are overridden.
    bool teacherTakes(int teacher, int section, int to, int from) const;
    // The course (a COURSE_IN_SCHOOL row index) may stand in the slot; true
    // when the course conditions are overridden. No row: false.
    bool courseAllowed(int courseRow, int slot) const
    {
        return courseRow >= 0 && (m_options.deleteCourseRules || courseMarked(courseRow, slot));
    }
    // The course's own mark for the slot, whatever the overrides: activities
    // stand exactly at their marked slots, the first placement walks them.
    bool courseMarked(int courseRow, int slot) const
    {
        return courseRow >= 0 && m_model.courseRows[courseRow].allowed[slot];
    }
    // The teacher cell at the slot is "-1".
    bool teacherFree(int teacher, int slot) const { return teacher >= 0 && m_model.teacherCell(teacher, slot).isFree(); }
    // The section's periods of this lesson (same number and course, any
    // kind) on the day, over the grade's periods.
    int courseLessonsOnDay(int section, int day, CellValue code) const;
    // The section already holds `limit` periods of this lesson on the day,
    // or more.
    bool courseDayFull(int section, int day, CellValue code, int limit) const;
    // The teacher's day is full: TEACHER_MAX_IN_DAY + MAX_DAY_VALUE <= lessons
    // that day (periods 1 .. SCHOOL_MAX_CLASS).
    bool teacherDayFull(int teacher, int day) const;
    // After moving a lesson from `from` to `to` the teacher would have more
    // than TEACHER_MAX_TOGETHER + MAX_CLASS_VALUE lessons in a row on the
    // target day (periods 1 .. SCHOOL_MAX_CLASS).
    bool runTooLongAfterMove(int teacher, Slot from, Slot to) const;
    // First-placement test: the teacher's day is full (exactly TEACHER_MAX_IN_DAY
    // lessons) or a lesson at the period would make too many in a row; over the
    // grade's periods that day, no allowance.
    bool firstPlacementOverLimits(int teacher, int grade, int day, int period) const;
    // The lesson `code` (a class cell of `section`) may stand at the target.
    bool canMove(CellValue code, int section, Slot from, Slot to, MoveMode mode) const;
    bool canMove(CellValue code, int section, int from, int to, MoveMode mode) const
    {
        return canMove(code, section, Slot::fromCode(from), Slot::fromCode(to), mode);
    }

    // The first placement's slot: a period of the grade's day (a drawn period
    // may lie outside it), the class cell free and the course marked for the slot.
    bool slotOpenForFirstPlacement(const Assignment& a, int day, int period) const
    {
        // A draw on a day the grade does not teach names no slot.
        if (period < 1 || period > m_model.periods(a.grade, day))
            return false;
        const int s = slotOf(day, period);
        return m_model.classCell(a.section, s).isEmpty() && courseMarked(a.courseRow, s);
    }
    // A pair of the assignment may start at (day, period): the day has two
    // periods or more, no break follows the period, both class cells are
    // free, both teacher cells take it (free, or no lesson when the wishes
    // are overridden) and the day has room for two more periods of the course.
    bool pairFits(const Assignment& a, int day, int period) const;
    // The activity of the course row stands at the slot.
    bool activityMarked(int courseRow, int slot) const { return courseMarked(courseRow, slot); }

    // The teacher's lessons of the day over periods 1 .. last.
    TeacherDay teacherDay(int teacher, int day, int last) const;
    // Over the school's periods (SCHOOL_MAX_CLASS).
    TeacherDay teacherDay(int teacher, int day) const;

private:
    const RunModel& m_model;
    RuleOptions m_options;
};
