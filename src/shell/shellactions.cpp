#include "shell/shellactions.h"

#include <QStringList>

#include "store/database.h"

namespace ShellActions {

namespace {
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
    if (DbError e = db.exec(QStringLiteral("UPDATE YEARS SET IN_SCHOOL = 0")); e)
        return e;
    return tx.commit();
}

DbError deleteResults(Database& db)
{
    Transaction tx(db);
    if (tx.beginError())
        return tx.beginError();
    if (DbError e = emptyTables(db, {QStringLiteral("TEACHER_FINAL"), QStringLiteral("FASEL_FINAL")}); e)
        return e;
    return tx.commit();
}

DbError greatestTeacherNumber(Database& db, int& number)
{
    DbError e;
    number = db.scalar(QStringLiteral("SELECT coalesce(max(TEACHER_NO), 0) FROM TEACHERS"), {}, &e).toInt();
    return e;
}

}  // namespace ShellActions
