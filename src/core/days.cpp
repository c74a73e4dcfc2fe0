/*
 * Maps between day names and day numbers over one fixed week list, whose index 0 is Saturday.
 * School-day numbers are shifted by a start-day index, from the program-wide values unless one is
 * passed.
 */
#include "core/days.h"

#include "store/programvalues.h"

const QStringList& dayNames()
{
    static const QStringList names{QStringLiteral("السبت"),    QStringLiteral("الأحد"),
                                   QStringLiteral("الاثنين"),  QStringLiteral("الثلاثاء"),
                                   QStringLiteral("الأربعاء"), QStringLiteral("الخميس"),
                                   QStringLiteral("الجمعة")};
    return names;
}

int dayIndexOfName(const QString& name)
{
    const int i = dayNames().indexOf(name);
    return i < 0 ? 0 : i;
}

QString dayNameOfNumber(int n, int startDayIndex)
{
    // The week wraps once: n = 3 with start index 5 gives m = 8, then 1, so dayNames()[0].
    // Anything still outside 1..7, such as n = 0 with index 0, gives " ".
    int m = n + startDayIndex;
    if (m > 7)
        m -= 7;
    if (m < 1 || m > 7)
        return QStringLiteral(" ");
    return dayNames().at(m - 1);
}

QString dayNameOfNumber(int n)
{
    return dayNameOfNumber(n, programValues().startDayIndex);
}
