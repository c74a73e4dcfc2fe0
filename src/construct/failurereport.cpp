/*
 * Builds the texts shown to the user around a construction run. Only failureReportText reads the
 * model: it sums the lessons still needed per teacher and lists them by teacher number. The other
 * functions return fixed or formatted messages.
 */
#include "construct/failurereport.h"

#include <map>

#include "construct/runmodel.h"

QString failureReportText(const RunModel& model)
{
    // Keyed by teacherNo so that std::map yields ascending teacher-number order and several rows
    // of one teacher add into one count; rows with no teacher (index below 0) are left out.
    std::map<int, int> leftByTeacherNo;
    for (const RemainingEntry& e : model.remainingLessons()) {
        const Assignment& a = model.assignments[e.assignment];
        if (a.teacher >= 0)
            leftByTeacherNo[a.teacherNo] += e.need;
    }
    QString list;
    for (const auto& [teacherNo, left] : leftByTeacherNo)
        list += QLatin1Char('\n') + model.teachers[model.teacherOfNo(teacherNo)].name + QStringLiteral("     ")
            + QString::number(left);
    return QStringLiteral("لم أتمكن من عمل الجدول هل تريد اعادة التفكير") + QLatin1Char('\n')
        + QStringLiteral("المدرسون التالية أسمائهم لم أتمكن من وضع كل حصصهم ") + list;
}

QString confirmRunText()
{
    return QStringLiteral("سوف يتم الغاء معلومات الجدول المسجلة حاليا  الرجاء حفظ الجدول في حال الرغبة بابقاءها");
}

QString pairsGivenUpText(int givenUp, int atLeast)
{
    return QStringLiteral("حصص ثنائية لم تتجاور: %1، ولا يمكن أن تقل عن %2").arg(givenUp).arg(atLeast);
}

QString daysOverText(int over, int atLeast)
{
    return QStringLiteral("أيام مدرسين فوق حدودهم: %1، ولا يمكن أن تقل عن %2").arg(over).arg(atLeast);
}

QString successText()
{
    return QStringLiteral("انتهت العملية بنجاح") + QLatin1Char('\n') + QStringLiteral("يرجى عمل تحسين لتحقيق الشروط كاملة");
}
