/*
 * Gives the teachers consecutive numbers 1 .. n in the order teachers.all() lists them, and
 * carries the new numbers into every table that refers to a teacher. renumberTeachers builds the
 * old-to-new map and copies it into a temporary table. It then rewrites TEACHER_COURSE directly,
 * the TEACHER_NO-keyed tables through renumberRows and the timetable cells through renumberCells.
 * Finally it resets the TEACHERS counter, all in one transaction on the main file.
 */
#include "check/teacherrenumbering.h"

#include <QHash>

#include "core/cellcode.h"
#include "core/slot.h"
#include "shell/changenotice.h"
#include "shell/schoolteachers.h"
#include "store/database.h"
#include "store/schema.h"

namespace {

using NumberMap = QHash<int, int>;

// Gives every row of a table keyed by TEACHER_NO its new number; rows of
// teachers that are gone are deleted. Negative numbers in between keep the
// unique index from meeting a number twice.
DbError renumberRows(Database& db, const QString& table)
{
    // Rows whose teacher is missing from the map go first. Otherwise the subquery below would find
    // no new number and write NULL.
    if (DbError e = db.exec(QStringLiteral("DELETE FROM %1 WHERE TEACHER_NO NOT IN (SELECT old FROM temp.renumber_map)")
                                .arg(table));
        e)
        return e;
    // Writes the negated new number. For example, teachers 3 and 5 becoming 1 and 2 pass through
    // -1 and -2, so no row takes a positive number another row still holds.
    if (DbError e = db.exec(QStringLiteral("UPDATE %1 SET TEACHER_NO = -(SELECT new FROM temp.renumber_map"
                                           " WHERE old = %1.TEACHER_NO)")
                                .arg(table));
        e)
        return e;
    // Flipping the sign back gives the final positive numbers.
    return db.exec(QStringLiteral("UPDATE %1 SET TEACHER_NO = -TEACHER_NO").arg(table));
}

// Rewrites the teacher number of every cell that names a teacher; a cell
// naming a teacher that is gone is emptied. Activity cells (-1) stay.
DbError renumberCells(Database& db, const QString& table, const NumberMap& map)
{
    QList<QVariantList> rows;
    // The loop below reads slot s at row[s]. This relies on rowid sitting at index 0 and the TE_
    // columns following in slot order.
    if (DbError e = db.select(QStringLiteral("SELECT rowid, %1 FROM %2").arg(Schema::slotColumnList(QStringLiteral("TE_")), table),
                              {}, rows);
        e)
        return e;
    for (const QVariantList& row : rows) {
        QStringList sets;
        QVariantList values;
        for (int s = 1; s <= Slot::CodeMax; ++s) {
            const Cell cell = Cell::fromValue(row[s]);
            int number = 0;
            // Only lesson cells with a positive, readable teacher number are touched. Empty,
            // unreadable and activity cells are skipped.
            if (!cell.isLesson() || !cell.readNumber(number) || number <= 0)
                continue;
            const auto it = map.constFind(number);
            // A teacher whose number stays the same needs no write, so a row holding only such
            // cells is never updated.
            if (it != map.constEnd() && *it == number)
                continue;
            sets << Schema::slotColumn(QStringLiteral("TE_"), s) + QStringLiteral(" = ?");
            // A teacher missing from the map empties the cell with a null string. Otherwise the
            // cell is rebuilt with the same course and kind but the new number.
            if (it == map.constEnd())
                values << QVariant(QMetaType(QMetaType::QString));
            else
                values << cellCodeOfKind(cell.course(), *it, cell.kind().digitValue());
        }
        if (sets.isEmpty())
            continue;
        // The rowid goes last to bind the WHERE placeholder after all the SET values.
        values << row[0];
        if (DbError e = db.execByKey(
                QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(QStringLiteral(", "))), values);
            e)
            return e;
    }
    return {};
}

}  // namespace

QString renumberQuestion()
{
    return QStringLiteral("هل أنت نتأكد من أنك تريد فحص توافق البيانات");
}

QString renumberDoneText()
{
    return QStringLiteral("تمت العملية بنجاح");
}

QString renumberInUseText()
{
    return QStringLiteral("توجد شاشة مفتوحة تستخدم البيانات يرجى اغلاق جميع الشاشات واعادة المحاولة") + QLatin1Char('\r')
        + QStringLiteral("أو اغلاق البرنامج ومن ثم فتحه من جديد واعادة المحاولة");
}

DbError renumberTeachers(Database& db)
{
    // Refused with FileInUse whenever more than one connection to this path is open, before
    // anything is read or changed.
    if (Database::openConnections(db.path()) > 1)
        return DbError::make(EngineError::FileInUse, db.path());
    SchoolTeachers teachers;
    if (DbError e = teachers.load(db); e)
        return e;
    NumberMap map;
    // The new number is the map's size after the insert: the first teacher listed gets 1, the
    // second 2, and so on.
    for (const StoredTeacher& t : teachers.all())
        map.insert(int(t.teacherNo), int(map.size()) + 1);

    // Every change from here on belongs to one transaction. An early return never reaches the
    // commit.
    Transaction tx(db);
    if (tx.beginError())
        return tx.beginError();
    // The map lives in a temp table so the SQL updates can look up new numbers. It is emptied
    // first in case the connection kept rows from an earlier run.
    if (DbError e = db.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS renumber_map (old INTEGER PRIMARY KEY, new INTEGER)"));
        e)
        return e;
    if (DbError e = db.exec(QStringLiteral("DELETE FROM temp.renumber_map")); e)
        return e;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (DbError e = db.exec(QStringLiteral("INSERT INTO temp.renumber_map (old, new) VALUES (?, ?)"), {it.key(), it.value()});
            e)
            return e;
    }
    if (DbError e = db.exec(QStringLiteral("DELETE FROM TEACHER_COURSE WHERE TEACHER_NO NOT IN (SELECT old FROM temp.renumber_map)"));
        e)
        return e;
    // TEACHER_COURSE is updated in one step, without the negative pass renumberRows uses.
    if (DbError e = db.exec(QStringLiteral("UPDATE TEACHER_COURSE SET TEACHER_NO = (SELECT new FROM temp.renumber_map"
                                           " WHERE old = TEACHER_COURSE.TEACHER_NO)"));
        e)
        return e;
    for (const QString& table : {QStringLiteral("TEACHERS"), QStringLiteral("TEACHER_FINAL"), QStringLiteral("TEACHER_FINAL_HAND")}) {
        if (DbError e = renumberRows(db, table); e)
            return e;
    }
    // These tables hold teachers inside slot cells rather than a TEACHER_NO column, so each cell
    // is rewritten.
    for (const QString& table : {QStringLiteral("FASEL_FINAL"), QStringLiteral("FASEL_FINAL_HAND"), QStringLiteral("WAIT_TABLE")}) {
        if (DbError e = renumberCells(db, table, map); e)
            return e;
    }
    // The counter goes on after the last number, as a compacted file's would.
    if (DbError e = db.exec(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = 'TEACHERS'")); e)
        return e;
    if (DbError e = db.exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ('TEACHERS', ?)"), {int(map.size())});
        e)
        return e;
    // Emptied before commit so the temp table carries nothing into a later run on this connection.
    if (DbError e = db.exec(QStringLiteral("DELETE FROM temp.renumber_map")); e)
        return e;
    // ChangeNotice::tellDone gets the commit result together with the set of tables this run may
    // have changed.
    return ChangeNotice::tellDone(tx.commit(), StoredTables(StoredTable::TEACHERS) | StoredTable::TEACHER_COURSE
                                                   | StoredTable::TEACHER_FINAL | StoredTable::TEACHER_FINAL_HAND
                                                   | StoredTable::FASEL_FINAL | StoredTable::FASEL_FINAL_HAND
                                                   | StoredTable::WAIT_TABLE);
}
