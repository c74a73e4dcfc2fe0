/*
 * Finds assignment rows whose teacher number matches no teacher, and phrases each one as a line of
 * the entered-data check.
 */
#include "check/assignmentswithoutteacher.h"

#include "store/database.h"

DbError findAssignmentsWithoutTeacher(Database& db, QList<AssignmentWithoutTeacher>& out)
{
    out.clear();
    QList<QVariantList> rows;
    // The left join keeps rows whose grade is gone too. COALESCE gives those rows an empty short
    // name, which withoutTeacherText replaces with the grade number. NOT EXISTS also catches a
    // null teacher number.
    if (DbError e = db.select(QStringLiteral("SELECT TC.ID, TC.YEAR, COALESCE(Y.YEAR_SHORT_NAME, ''), TC.FASEL, TC.COURSE,"
                                             " TC.TEACHER_NO FROM TEACHER_COURSE TC LEFT JOIN YEARS Y ON Y.YEAR_NO = TC.YEAR"
                                             " WHERE NOT EXISTS (SELECT 1 FROM TEACHERS T WHERE T.TEACHER_NO = TC.TEACHER_NO)"
                                             " ORDER BY TC.YEAR, TC.FASEL, TC.COURSE, TC.ID"),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& r : rows)
        out << AssignmentWithoutTeacher{r[0].toInt(), r[1].toInt(), r[2].toString(), r[3].toInt(), r[4].toString(),
                                        r[5].toInt()};
    return {};
}

QString withoutTeacherText(const AssignmentWithoutTeacher& a)
{
    QString text = QStringLiteral("المادة  ( ") + a.course + QStringLiteral(" ) للمرحلة ( ")
        + (a.shortName.isEmpty() ? QString::number(a.yearNo) : a.shortName) + QStringLiteral(" )");
    // Activity assignments carry section 0, so their text leaves the section out.
    if (a.section != 0)
        text += QStringLiteral(" الفصل ( ") + QString::number(a.section) + QStringLiteral(" )");
    return text + QStringLiteral(" مسندة لمدرس غير موجود رقم ( ") + QString::number(a.teacherNo)
        + QStringLiteral(" ) يرجى اسنادها لمدرس آخر أو تشغيل فحص توافق البيانات لحذفها");
}
