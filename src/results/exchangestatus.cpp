/*
 * Builds the status texts of the manual exchange from fixed Arabic phrases, the slot names and the
 * counts passed in. Each function returns one whole line. Where a count can be zero, the function
 * either leaves out the part that would show it or returns a different sentence. Slot names and
 * edit descriptions are inserted as given.
 */
#include "results/exchangestatus.h"

namespace {
// Wraps a count in spaced parentheses: 5 gives "( 5 )".
QString countText(int n)
{
    return QStringLiteral("( %1 )").arg(n);
}
}  // namespace

namespace ExchangeStatus {

QString chooseWeek()
{
    return QStringLiteral("اختر مدرسا أو فصلا من القائمة لعرض جدوله");
}

QString chooseLesson()
{
    return QStringLiteral("انقر مرتين على حصة لاختيارها للنقل");
}

QString emptyCell()
{
    return QStringLiteral("هذه الخانة فارغة، انقر مرتين على حصة لاختيارها للنقل");
}

QString picked(const QString& slotName, int olive, int yellow)
{
    QString text = QStringLiteral("الحصة المختارة: ") + slotName + QStringLiteral("، خانات النقل الثنائي (زيتوني) ")
                   + countText(olive);
    // The three-way part is added only when some yellow slot exists. With olive 3 and yellow 0,
    // the line holds the slot name, the two-way count "( 3 )" and the closing instruction.
    if (yellow > 0)
        text += QStringLiteral("، خانات النقل الثلاثي (أصفر) ") + countText(yellow);
    return text + QStringLiteral("، انقر مرتين على إحداها");
}

QString activityFixed(const QString& slotName)
{
    return QStringLiteral("الحصة المختارة: ") + slotName + QStringLiteral("، حصة نشاط لا تنقل يدويا");
}

QString tablesOutOfStep()
{
    return QStringLiteral("الجداول المحفوظة لا توافق البيانات الحالية، يرجى عمل الجدول من جديد قبل النقل");
}

QString noTargets(const QString& slotName, bool threeWayOffered)
{
    QString text = QStringLiteral("الحصة المختارة: ") + slotName
                   + QStringLiteral("، لا يوجد نقل ممكن لها مع خيارات النقل المعتمدة");
    // The hint to try a three-way exchange is appended only when the caller offers one.
    if (threeWayOffered)
        text += QStringLiteral("، جرب النقل الثلاثي");
    return text;
}

QString thirdSlots(const QString& slotName, int candidates)
{
    // Zero candidates gives a separate sentence that has neither the count nor the double-click
    // instruction.
    if (candidates == 0)
        return QStringLiteral("لا توجد حصة ثالثة تكمل النقل الثلاثي إلى ") + slotName;
    return QStringLiteral("النقل الثلاثي إلى ") + slotName + QStringLiteral(": اختر من القائمة حصة ثالثة ") + countText(candidates)
           + QStringLiteral(" بالنقر المزدوج");
}

QString cancelled()
{
    return QStringLiteral("لم يتم النقل");
}

QString exchanged(const QString& from, const QString& to)
{
    return QStringLiteral("تم النقل بين ") + from + QStringLiteral(" و ") + to;
}

QString rotated(const QString& from, const QString& to, const QString& third)
{
    return QStringLiteral("تم النقل الثلاثي بين ") + from + QStringLiteral(" و ") + to + QStringLiteral(" و ") + third;
}

QString stale()
{
    return QStringLiteral("تغيرت الجداول بعد اختيار الحصة فلم يتم النقل");
}

QString tablesChanged()
{
    return QStringLiteral("تغيرت الجداول فأعيد عرضها، انقر مرتين على حصة لاختيارها للنقل");
}

QString twoWayChecked(int lessons)
{
    // As in thirdSlots, zero gets its own sentence instead of a count of "( 0 )".
    if (lessons == 0)
        return QStringLiteral("فحص ثنائي: لا توجد حصة لها نقل ثنائي مع خيارات النقل المعتمدة");
    return QStringLiteral("فحص ثنائي: الحصص التي لها نقل ثنائي (أخضر فاتح) ") + countText(lessons)
           + QStringLiteral("، مرر المؤشر على إحداها لترى خاناتها");
}

QString noConflict()
{
    return QStringLiteral("لا يوجد تعارض في المدرسين");
}

// The edit's description is inserted unchanged, here and in redone.
QString undone(const QString& edit)
{
    return QStringLiteral("تم التراجع عن ") + edit;
}

QString redone(const QString& edit)
{
    return QStringLiteral("تمت إعادة ") + edit;
}

}  // namespace ExchangeStatus
