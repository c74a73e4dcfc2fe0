/*
 * Works out why construction refuses to start: wrong-kind number values first, then assignments of
 * teachers that no longer exist, then assignments that can't be placed. Each group adds a heading
 * and one line per finding, and only when it has findings. runRefusalText joins the lines for the
 * screen.
 */
#include "check/runrefusal.h"

#include "check/assignmentswithoutteacher.h"
#include "check/unplaceableassignments.h"
#include "check/wrongkindvalues.h"

DbError findRunRefusal(Database& db, QStringList& lines)
{
    // Cleared first. If a later lookup fails, the caller gets only the groups gathered before it,
    // along with the error.
    lines.clear();
    QList<WrongKindValue> wrongKind;
    if (DbError e = findWrongKindValues(db, wrongKind); e)
        return e;
    // A group with no findings adds no heading, so a file with no problems gives an empty list.
    if (!wrongKind.isEmpty()) {
        lines << QStringLiteral("لا يمكن عمل الجدول لأن الحقول التالية تحوي قيما ليست أرقاما، يرجى تصحيحها ثم اعادة المحاولة");
        for (const WrongKindValue& v : wrongKind)
            lines << wrongKindText(v);
    }
    QList<AssignmentWithoutTeacher> withoutTeacher;
    if (DbError e = findAssignmentsWithoutTeacher(db, withoutTeacher); e)
        return e;
    if (!withoutTeacher.isEmpty()) {
        lines << QStringLiteral("لا يمكن عمل الجدول لأن المواد التالية مسندة لمدرسين غير موجودين، يرجى تعديل اسنادها ثم اعادة المحاولة");
        for (const AssignmentWithoutTeacher& a : withoutTeacher)
            lines << withoutTeacherText(a);
    }
    QList<UnplaceableAssignment> unplaceable;
    if (DbError e = findUnplaceableAssignments(db, unplaceable); e)
        return e;
    if (!unplaceable.isEmpty()) {
        lines << QStringLiteral("لا يمكن عمل الجدول لأن المواد التالية مسندة لفصول غير موجودة في المدرسة، يرجى تعديل اسنادها ثم اعادة المحاولة");
        for (const UnplaceableAssignment& a : unplaceable)
            lines << unplaceableText(a);
    }
    // An empty list with no error means nothing stops construction.
    return {};
}

QString runRefusalText(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n'));
}
