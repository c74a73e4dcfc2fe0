/*
 * Rebuilds the manual timetable tables from the setup data. A section table is filled row by row
 * from the school's grades, and a teacher table is copied from TEACHERS in one INSERT ... SELECT.
 * newEmptyHandTable runs both builders in one transaction and tells the change notice only after a
 * successful commit.
 */
#include "shell/handtables.h"

#include <QStringList>

#include "shell/changenotice.h"
#include "shell/schoolgrades.h"
#include "store/database.h"
#include "store/schema.h"

namespace HandTables {

DbError rebuildSectionTable(Database& db, const QString& table)
{
    // The table name goes into the SQL text because it cannot be a bound parameter; the callers
    // here pass fixed table names.
    if (DbError e = db.exec(QStringLiteral("DELETE FROM %1").arg(table)); e)
        return e;
    SchoolGrades grades;
    if (DbError e = grades.load(db); e)
        return e;
    const QString insert = QStringLiteral("INSERT INTO %1 (ID, YEAR_NO, FASEL_NO, YEAR_SHORT_NAME, YEAR_NAME, FASEL_DESC)"
                                          " VALUES (?, ?, ?, ?, ?, ?)")
                               .arg(table);
    // IDs restart at 1 on each rebuild and follow the order of sections(): a grade with three
    // sections, then one with two, gives IDs 1 to 5.
    int id = 1;
    for (const StoredSection& s : grades.sections()) {
        if (DbError e = db.exec(insert, {id++, s.yearNo, s.faselNo, s.shortName, s.yearName, s.desc()}); e)
            return e;
    }
    return {};
}

DbError rebuildTeacherTable(Database& db, const QString& table)
{
    if (DbError e = db.exec(QStringLiteral("DELETE FROM %1").arg(table)); e)
        return e;
    QStringList columns = Schema::teacherColumns();
    // Columns and values start equal, so plain columns copy as they are; only the SlotCount slot
    // columns named with the TE_ prefix are wrapped in a CAST.
    QStringList values = columns;
    for (int s = 1; s <= Schema::SlotCount; ++s) {
        const QString column = Schema::slotColumn(QStringLiteral("TE_"), s);
        columns << column;
        // TEACHERS holds the numbers -1 / 0; the timetable cells hold texts.
        values << QStringLiteral("CAST(%1 AS TEXT)").arg(column);
    }
    return db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM TEACHERS ORDER BY TEACHER_NO")
                       .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
}

DbError makeFaselFinale(Database& db)
{
    if (DbError e = rebuildSectionTable(db, QStringLiteral("FASEL_FINAL_HAND")); e)
        return e;
    return db.exec(QStringLiteral("UPDATE TEACHER_COURSE SET COURSE_TAKE_HAND = 0"));
}

DbError makeTeacherFinale(Database& db)
{
    return rebuildTeacherTable(db, QStringLiteral("TEACHER_FINAL_HAND"));
}

DbError newEmptyHandTable(Database& db)
{
    // An early return leaves tx uncommitted, and tellDone tells the tables only when the commit
    // reports no error.
    Transaction tx(db);
    if (tx.beginError())
        return tx.beginError();
    if (DbError e = makeFaselFinale(db); e)
        return e;
    if (DbError e = makeTeacherFinale(db); e)
        return e;
    // TEACHER_COURSE is told as well, because makeFaselFinale resets its COURSE_TAKE_HAND column.
    return ChangeNotice::tellDone(tx.commit(), StoredTable::FASEL_FINAL_HAND | StoredTable::TEACHER_FINAL_HAND
                                                   | StoredTable::TEACHER_COURSE);
}

}  // namespace HandTables
