/*
 * Reads and writes the per-slot yes/no marks of a grade's course (COURSE_IN_SCHOOL, columns
 * prefixed C_) and of a teacher (TEACHERS, prefix TE_). The public calls choose the table, prefix
 * and key clause and hand them to read() or write(), which build the statement from Schema's slot
 * column names. The saves then report the table to ChangeNotice.
 */
#include "assign/slotmarkstore.h"

#include <QStringList>

#include "core/yesno.h"
#include "shell/changenotice.h"
#include "shell/schoolgrades.h"
#include "store/database.h"
#include "store/schema.h"

namespace {
const QString CourseWhere = QStringLiteral("YEAR_NO = ? AND COURSE_NO = ?");
const QString TeacherWhere = QStringLiteral("TEACHER_NO = ?");
}  // namespace

DbError SlotMarkStore::gradeDays(qint64 yearNo, std::array<int, 6>& days)
{
    // days stays all zero for a grade that is not found, with no error.
    days.fill(0);
    SchoolGrades grades;
    if (DbError e = grades.load(m_db); e)
        return e;
    if (const StoredGrade* g = grades.find(yearNo))
        days = g->days;
    return {};
}

DbError SlotMarkStore::courseMarks(qint64 yearNo, qint64 courseNo, SlotFlags& marks, bool& found)
{
    return read(QStringLiteral("COURSE_IN_SCHOOL"), QStringLiteral("C_"), CourseWhere, {yearNo, courseNo}, marks, found);
}

DbError SlotMarkStore::saveCourseMarks(qint64 yearNo, qint64 courseNo, const QList<int>& codes, const SlotFlags& marks)
{
    return ChangeNotice::tellDone(
        write(QStringLiteral("COURSE_IN_SCHOOL"), QStringLiteral("C_"), CourseWhere, {yearNo, courseNo}, codes, marks),
        StoredTable::COURSE_IN_SCHOOL);
}

DbError SlotMarkStore::teacherMarks(qint64 teacherNo, SlotFlags& marks, bool& found)
{
    return read(QStringLiteral("TEACHERS"), QStringLiteral("TE_"), TeacherWhere, {teacherNo}, marks, found);
}

DbError SlotMarkStore::saveTeacherMarks(qint64 teacherNo, const QList<int>& codes, const SlotFlags& marks)
{
    return ChangeNotice::tellDone(
        write(QStringLiteral("TEACHERS"), QStringLiteral("TE_"), TeacherWhere, {teacherNo}, codes, marks),
        StoredTable::TEACHERS);
}

DbError SlotMarkStore::read(const QString& table, const QString& prefix, const QString& where, const QVariantList& key,
                            SlotFlags& marks, bool& found)
{
    marks.fill(false);
    QList<QVariantList> rows;
    // The table, prefix and WHERE text are fixed strings of this file; only the key values are
    // bound.
    if (DbError e = m_db.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                    .arg(Schema::slotColumnList(prefix), table, where),
                                key, rows);
        e)
        return e;
    found = !rows.isEmpty();
    if (found) {
        // Result column slot - 1 holds the mark for that slot. marks[0] is never set, and when no
        // row is found every mark stays false.
        for (int slot = 1; slot <= Schema::SlotCount; ++slot)
            marks[slot] = rows[0][slot - 1].toInt() == StoredYes;
    }
    return {};
}

DbError SlotMarkStore::write(const QString& table, const QString& prefix, const QString& where, const QVariantList& key,
                             const QList<int>& codes, const SlotFlags& marks)
{
    // With no codes no statement runs, and the save still reports its table to ChangeNotice with
    // no error.
    if (codes.isEmpty())
        return {};
    // Column names come from slot numbers, never from outside text.
    QStringList sets;
    QVariantList values;
    // Only the slots listed in codes are written and the others keep their stored values; codes
    // outside 1 .. SlotCount are skipped.
    for (int slot : codes) {
        if (slot < 1 || slot > Schema::SlotCount)
            continue;
        sets << Schema::slotColumn(prefix, slot) + QStringLiteral(" = ?");
        values << (marks[slot] ? StoredYes : StoredNo);
    }
    // The SET values come first and the key follows, matching the order of the SET and WHERE
    // placeholders.
    return m_db.execByKey(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where),
                          values + key);
}
