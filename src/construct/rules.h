#pragma once

#include "core/slot.h"
#include "construct/cellvalue.h"

class RunModel;

// The options the placement tests read.
struct RuleOptions {
    int maxDayValue = 10;            // MAX_DAY_VALUE: allowance on TEACHER_MAX_IN_DAY; 10 switches the test off
    int maxClassValue = 10;          // MAX_CLASS_VALUE: allowance on TEACHER_MAX_TOGETHER; 10 switches it off
    bool deleteTeacherRules = false; // ChkDeleteTeacherRules "تجاوز رغبات المدرسين"
    bool deleteCourseRules = false;  // ChkDeleteCourceRules "تجاوز الشروط على مادة"
    bool withMaxInDay = false;       // WITH_MAX_IN_DAY: strict daily and consecutive limits in the first placement
    // The results view adds its own switches here when it needs them.
};

// The placement tests: the one module every placing, moving and exchanging
// stage asks before it writes a cell (the construction, the improvement pass
// and the manual exchanges, each with its own options). Arguments are model
// indices (section, teacher, grade), slots slotOf(day, period), and class-cell
// codes; nothing here writes.
//
//   checkTeacherYesNo        GENERAL_CHECK_TEACHER_YES_NO
//   checkCourseYesNo         GENERAL_CHECK_COURSE_YES_NO
//   canFixInDay              GENERAL_CAN_FIX_IN_DAY
//   canTeacherInDay          GENERAL_CAN_TEACHER_IN_DAY
//   canTeacherInDayToGa      GENERAL_CAN_TEACHER_IN_DAY_TO_GA
//   l1CheckTeacherClassInDayTo  L1_CHECK_TEACHEAR_CLASS_IN_DAY_TO
//   canMove                  GENERAL_CHECK_THIS_COURSE_CAN_MOVE
class Rules {
public:
    Rules(const RunModel& model, const RuleOptions& options) : m_model(model), m_options(options) {}

    const RuleOptions& options() const { return m_options; }

    // The teacher may take the lesson at `to`: the cell there is "-1", or it
    // holds this section's lesson that the teacher also has at `from`.
    // True at once when the teachers' wishes are overridden.
    bool checkTeacherYesNo(int teacher, int section, int to, int from) const;
    // The course (a COURSE_IN_SCHOOL row index) may stand in the slot; true
    // when the course conditions are overridden. No row: false.
    bool checkCourseYesNo(int courseRow, int slot) const;
    // The section already holds exactly `limit` periods of this lesson (same
    // number and course, any kind) on the day, over the grade's periods.
    bool canFixInDay(int section, int day, CellValue code, int limit) const;
    // The teacher's day is full: TEACHER_MAX_IN_DAY + MAX_DAY_VALUE <= lessons
    // that day (periods 1 .. SCHOOL_MAX_CLASS).
    bool canTeacherInDay(int teacher, int day) const;
    // After moving a lesson from (fromDay, fromPeriod) to (toDay, toPeriod) the
    // teacher would have too many lessons in a row on the target day.
    bool canTeacherInDayToGa(int teacher, int fromDay, int fromPeriod, int toDay, int toPeriod) const;
    // First-placement test: the teacher's day is full (exactly TEACHER_MAX_IN_DAY
    // lessons) or a lesson at the period would make too many in a row; over the
    // grade's periods that day, no allowance.
    bool l1CheckTeacherClassInDayTo(int teacher, int grade, int day, int period) const;
    // The lesson `code` (a class cell of `section`) may stand at the target.
    // mode 1: it stands at the source and moves away; mode 0: it does not
    // stand at the source (a lesson being placed for the free source slot).
    bool canMove(CellValue code, int section, int fromDay, int fromPeriod, int toDay, int toPeriod, int mode) const;

    // Slot forms of the same tests.
    bool canMove(CellValue code, int section, int from, int to, int mode) const
    {
        return canMove(code, section, dayOfSlot(from), periodOfSlot(from), dayOfSlot(to),
                       periodOfSlot(to), mode);
    }

    // The longest run of consecutive busy periods in busy[1 .. last].
    static int longestRun(const bool* busy, int last);

private:
    // busy[i] for i = 1 .. last: the teacher cell holds a lesson; returns their number.
    int busyRow(int teacher, int day, int last, bool* busy) const;

    const RunModel& m_model;
    RuleOptions m_options;
};
