/*
 * Finds basic assignments that construction can't place and gives the text line shown for each.
 */
#include "check/unplaceableassignments.h"

#include "store/database.h"

DbError findUnplaceableAssignments(Database& db, QList<UnplaceableAssignment>& out)
{
    out.clear();
    QList<QVariantList> rows;
    // Keeps only COURSE_NASAT = 0 rows whose teacher, grade and COURSE_IN_SCHOOL row exist. Of
    // those, a row is listed when its grade's IN_SCHOOL is not -1 or its section is outside 1 ..
    // FASEL_COUNT; for example, section 4 of a grade with 3 sections.
    if (DbError e = db.select(
            QStringLiteral("SELECT TC.ID, Y.YEAR_NO, Y.YEAR_SHORT_NAME, TC.FASEL, TC.COURSE, T.TEACHER_NO, T.TEACHER_NAME"
                           " FROM TEACHER_COURSE TC"
                           " JOIN YEARS Y ON Y.YEAR_NO = TC.YEAR"
                           " JOIN TEACHERS T ON T.TEACHER_NO = TC.TEACHER_NO"
                           " WHERE TC.COURSE_NASAT = 0"
                           " AND EXISTS (SELECT 1 FROM COURSE_IN_SCHOOL C WHERE C.YEAR_NO = TC.YEAR"
                           " AND C.COURSE_NAME = TC.COURSE)"
                           " AND (Y.IN_SCHOOL <> -1 OR TC.FASEL < 1 OR TC.FASEL > Y.FASEL_COUNT)"
                           " ORDER BY Y.YEAR_NO, TC.FASEL, TC.COURSE, TC.ID"),
            {}, rows);
        e)
        return e;
    // The column order in the SELECT matches the field order of UnplaceableAssignment.
    for (const QVariantList& r : rows)
        out << UnplaceableAssignment{r[0].toInt(), r[1].toInt(), r[2].toString(), r[3].toInt(),
                                     r[4].toString(), r[5].toInt(), r[6].toString()};
    return {};
}

QString unplaceableText(const UnplaceableAssignment& a)
{
    return QStringLiteral("المادة  ( ") + a.course + QStringLiteral(" ) للمرحلة ( ") + a.shortName
        + QStringLiteral(" ) الفصل ( ") + QString::number(a.section) + QStringLiteral(" ) المسندة للمدرس ( ")
        + a.teacherName + QStringLiteral(" ) لا يمكن وضعها في الجدول");
}
