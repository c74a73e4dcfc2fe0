#pragma once

#include <QString>
#include <QStringList>

#include "construct/rules.h"

// The rule boxes of the manual exchanges ("خيارات النقل"). A ticked box
// switches its rule off.
struct ExchangeBoxes {
    bool maxTogetherOff = false;   // C_MAX_TOGATHER: the teacher's most lessons in a row
    bool maxInDayOff = false;      // C_MAX_IN_DAY: the teacher's most lessons in a day
    bool courseDayOff = false;     // C_CAN_IN_DAY: the section's most periods of a lesson in a day
    bool teacherWishesOff = false; // C_CAN_TEACHER: a barred teacher slot ("0") may take a lesson
    bool courseRulesOff = false;   // C_CAN_COUSRE: the course slot conditions

    // The placement tests' options for these boxes: the limits strict or off,
    // no override of the teachers' wishes beyond admitting a "0" cell, and no
    // separate demand that the target be exactly "-1" (teacherTakes decides,
    // so a "0" slot passes when C_CAN_TEACHER is ticked).
    RuleOptions ruleOptions() const
    {
        RuleOptions o;
        o.maxDayValue = maxInDayOff ? Allowance::Off : Allowance::Strict;
        o.maxClassValue = maxTogetherOff ? Allowance::Off : Allowance::Strict;
        o.deleteTeacherRules = false;
        o.deleteCourseRules = courseRulesOff;
        o.requireFreeTarget = false;
        o.admitUnsuitableTarget = teacherWishesOff;
        o.courseDayTest = !courseDayOff;
        return o;
    }

    // Ticks the boxes named (their objectNames); false on a name that is none.
    bool tick(const QStringList& names)
    {
        for (const QString& n : names) {
            if (n == QLatin1String("C_MAX_TOGATHER"))
                maxTogetherOff = true;
            else if (n == QLatin1String("C_MAX_IN_DAY"))
                maxInDayOff = true;
            else if (n == QLatin1String("C_CAN_IN_DAY"))
                courseDayOff = true;
            else if (n == QLatin1String("C_CAN_TEACHER"))
                teacherWishesOff = true;
            else if (n == QLatin1String("C_CAN_COUSRE"))
                courseRulesOff = true;
            else
                return false;
        }
        return true;
    }
};
