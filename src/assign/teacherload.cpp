/*
 * Describes the gap between assigned periods and the load: over by the excess, short by the rest,
 * or equal.
 */
#include "assign/teacherload.h"

QString TeacherLoad::stateText() const
{
    const int difference = assigned() - load;
    if (difference > 0)
        return QStringLiteral("المسند يزيد على النصاب ( %1 )").arg(difference);
    if (difference < 0)
        return QStringLiteral("باقي لإكمال النصاب ( %1 )").arg(-difference);
    return QStringLiteral("المسند يساوي النصاب");
}
