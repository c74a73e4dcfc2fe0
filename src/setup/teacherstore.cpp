/*
 * Keeps the teachers of TEACHERS for the teachers screen. Reads go through SchoolTeachers, which
 * loads all teachers, while writes are SQL statements on m_db. Every write binds the same entered
 * fields, in the column order given by Schema::teacherEnteredColumns, which fieldValues and
 * SetFields must both follow. Update and remove each run in one transaction. Remove also clears
 * the teacher out of tables that name him only inside coded slot cells, using clearCellsOf. Each
 * successful write ends by announcing the tables it touched.
 */
#include "setup/teacherstore.h"

#include "core/cellcode.h"
#include "shell/changenotice.h"
#include "store/database.h"
#include "store/schema.h"

namespace {
QVariantList fieldValues(const StoredTeacher& t)
{
    // A teacher without a group binds a null variant, so TEACHER_GROUP_NO is stored as NULL. The
    // six values are bound by position, so this order must match Schema::teacherEnteredColumns.
    return {t.name, t.shortName, t.groupNo ? QVariant(*t.groupNo) : QVariant(), t.allCourse, t.maxInDay, t.maxTogether};
}

// Built once when the program starts. For example, columns A and B give "A = ?, B = ?".
const QString SetFields = Schema::teacherEnteredColumns().join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?");

// What a teacher's deletion touches besides TEACHERS.
constexpr StoredTables NamingTables = StoredTables(StoredTable::TEACHER_COURSE) | StoredTable::FASEL_FINAL_HAND
                                      | StoredTable::TEACHER_FINAL_HAND | StoredTable::WAIT_TABLE;
}  // namespace

DbError TeacherStore::list(QList<StoredTeacher>& teachers)
{
    teachers.clear();
    SchoolTeachers all;
    if (DbError e = all.load(m_db); e)
        return e;
    // Teachers are copied in the name order that byName gives.
    for (const StoredTeacher& t : all.byName())
        teachers << t;
    return {};
}

DbError TeacherStore::groups(QList<GroupChoice>& groups)
{
    groups.clear();
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT TEACHER_GROUP_NO, TEACHER_GROUP_NAME FROM TEACHER_GROUP"
                                               " ORDER BY TEACHER_GROUP_NAME"),
                                {}, rows);
        e)
        return e;
    for (const QVariantList& row : rows)
        groups << GroupChoice{row[0].toLongLong(), row[1].toString()};
    return {};
}

DbError TeacherStore::find(qint64 teacherNo, StoredTeacher& teacher)
{
    SchoolTeachers all;
    if (DbError e = all.load(m_db); e)
        return e;
    const StoredTeacher* t = all.find(teacherNo);
    if (!t)
        return DbError::make(EngineError::RowGone, QStringLiteral("no teacher %1").arg(teacherNo));
    teacher = *t;
    return {};
}

DbError TeacherStore::add(StoredTeacher& teacher)
{
    if (DbError e = m_db.exec(QStringLiteral("INSERT INTO TEACHERS (%1) VALUES (?, ?, ?, ?, ?, ?)")
                                  .arg(Schema::teacherEnteredColumns().join(QStringLiteral(", "))),
                              fieldValues(teacher));
        e)
        return e;
    // The new key is read right after the insert, before another statement can change it.
    teacher.teacherNo = m_db.lastInsertId();
    ChangeNotice::tell(StoredTable::TEACHERS);
    return {};
}

DbError TeacherStore::update(const StoredTeacher& teacher)
{
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    const QVariantList values = fieldValues(teacher) + QVariantList{teacher.teacherNo};
    // The same values list binds both UPDATEs, so TEACHERS and TEACHER_FINAL receive identical
    // fields.
    if (DbError e = m_db.execByKey(QStringLiteral("UPDATE TEACHERS SET %1 WHERE TEACHER_NO = ?").arg(SetFields), values);
        e)
        return e;
    // Before a construction TEACHER_FINAL has no row of the teacher.
    if (DbError e = m_db.exec(QStringLiteral("UPDATE TEACHER_FINAL SET %1 WHERE TEACHER_NO = ?").arg(SetFields), values); e)
        return e;
    return ChangeNotice::tellDone(tx.commit(), StoredTable::TEACHERS | StoredTable::TEACHER_FINAL);
}

DbError TeacherStore::remove(qint64 teacherNo)
{
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    // Only the TEACHERS delete goes through execByKey. The deletes after it use exec, since the
    // teacher may have no rows in those tables.
    if (DbError e = m_db.execByKey(QStringLiteral("DELETE FROM TEACHERS WHERE TEACHER_NO = ?"), {teacherNo}); e)
        return e;
    if (DbError e = m_db.exec(QStringLiteral("DELETE FROM TEACHER_COURSE WHERE TEACHER_NO = ?"), {teacherNo}); e)
        return e;
    if (DbError e = m_db.exec(QStringLiteral("DELETE FROM TEACHER_FINAL_HAND WHERE TEACHER_NO = ?"), {teacherNo}); e)
        return e;
    // The manual timetable names a teacher only inside the codes of its TE_ slot cells, so it is
    // cleared cell by cell.
    if (DbError e = clearCellsOf(QStringLiteral("FASEL_FINAL_HAND"), QStringLiteral("ID"), teacherNo); e)
        return e;
    // WAIT_TABLE rows are addressed by rowid.
    if (DbError e = clearCellsOf(QStringLiteral("WAIT_TABLE"), QStringLiteral("rowid"), teacherNo); e)
        return e;
    return ChangeNotice::tellDone(tx.commit(), NamingTables | StoredTable::TEACHERS);
}

DbError TeacherStore::clearCellsOf(const QString& table, const QString& keyColumn, qint64 teacherNo)
{
    QList<QVariantList> rows;
    // Reads every row of the table. row[0] is the key, and row[1] to row[SlotCount] are the TE_
    // slot cells in slot order.
    if (DbError e = m_db.select(QStringLiteral("SELECT %1, %2 FROM %3")
                                    .arg(keyColumn, Schema::slotColumnList(QStringLiteral("TE_")), table),
                                {}, rows);
        e)
        return e;
    for (const QVariantList& row : rows) {
        for (int slot = 1; slot <= Schema::SlotCount; ++slot) {
            int number = 0;
            const Cell cell = Cell::fromValue(row[slot]);
            // Skips empty cells, codes that hold no number, and numbers that belong to other
            // teachers.
            if (cell.isNull() || !cell.readNumber(number) || number != teacherNo)
                continue;
            // Each matching cell gets its own UPDATE, addressed by the row's key and that slot's
            // column.
            if (DbError e = m_db.execByKey(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %3 = ?")
                                               .arg(table, Schema::slotColumn(QStringLiteral("TE_"), slot), keyColumn),
                                           {row[0]});
                e)
                return e;
        }
    }
    return {};
}

int TeacherStore::numberBoxValue(const QString& text, int defaultValue)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // For example, with a default of 24: "30" gives 30, "abc" gives 24, and "-5" gives -5, since
    // no range is checked.
    return ok ? value : defaultValue;
}
