/*
 * Runs the menu's data-deleting actions inside one transaction each, so a failing statement
 * returns before commit; after a commit, ChangeNotice::tellDone receives the commit result with
 * the set of tables the action wrote. greatestTeacherNumber only reads, loading the teachers in
 * number order and taking the last one.
 */
#include "shell/shellactions.h"

#include <QStringList>

#include "shell/changenotice.h"
#include "shell/schoolteachers.h"
#include "store/database.h"

namespace ShellActions {

namespace {
// Stops at the first failing DELETE, leaving later tables untouched; the table names go into the
// SQL text as given.
DbError emptyTables(Database& db, const QStringList& tables)
{
    for (const QString& table : tables) {
        if (DbError e = db.exec(QStringLiteral("DELETE FROM %1").arg(table)); e)
            return e;
    }
    return {};
}
}  // namespace

DbError deleteAllEnteredData(Database& db)
{
    Transaction tx(db);
    if (tx.beginError())
        return tx.beginError();
    if (DbError e = emptyTables(db, {QStringLiteral("COURSE_IN_SCHOOL"), QStringLiteral("FASEL_FINAL"),
                                     QStringLiteral("FASEL_FINAL_HAND"), QStringLiteral("TEACHER_COURSE"),
                                     QStringLiteral("TEACHER_GROUP"), QStringLiteral("TEACHER_FINAL"),
                                     QStringLiteral("TEACHER_FINAL_HAND"), QStringLiteral("TEACHERS"),
                                     QStringLiteral("WAIT_TABLE")});
        e)
        return e;
    // YEARS rows stay; only their IN_SCHOOL flag is cleared, which is why YEARS joins the tables
    // reported to tellDone.
    if (DbError e = db.exec(QStringLiteral("UPDATE YEARS SET IN_SCHOOL = 0")); e)
        return e;
    return ChangeNotice::tellDone(tx.commit(),
                                  StoredTables(StoredTable::COURSE_IN_SCHOOL) | StoredTable::FASEL_FINAL
                                      | StoredTable::FASEL_FINAL_HAND | StoredTable::TEACHER_COURSE
                                      | StoredTable::TEACHER_GROUP | StoredTable::TEACHER_FINAL
                                      | StoredTable::TEACHER_FINAL_HAND | StoredTable::TEACHERS
                                      | StoredTable::WAIT_TABLE | StoredTable::YEARS);
}

DbError deleteResults(Database& db)
{
    Transaction tx(db);
    if (tx.beginError())
        return tx.beginError();
    if (DbError e = emptyTables(db, {QStringLiteral("TEACHER_FINAL"), QStringLiteral("FASEL_FINAL")}); e)
        return e;
    // The hand-made tables are not touched, so only the two result tables are reported.
    return ChangeNotice::tellDone(tx.commit(), StoredTable::TEACHER_FINAL | StoredTable::FASEL_FINAL);
}

DbError greatestTeacherNumber(Database& db, int& number)
{
    number = 0;
    SchoolTeachers teachers;
    if (DbError e = teachers.load(db); e)
        return e;
    // all() is in TEACHER_NO order, so its last row holds the greatest number; e.g. teachers 3, 12
    // and 7 give 12.
    if (!teachers.all().empty())
        number = int(teachers.all().back().teacherNo);
    return {};
}

}  // namespace ShellActions
