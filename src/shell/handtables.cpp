#include "shell/handtables.h"

#include <QStringList>

#include "store/database.h"
#include "store/schema.h"

namespace HandTables {

DbError rebuildSectionTable(Database& db, const QString& table)
{
    if (DbError e = db.exec(QStringLiteral("DELETE FROM %1").arg(table)); e)
        return e;
    QList<QVariantList> grades;
    if (DbError e = db.select(QStringLiteral("SELECT YEAR_NO, YEAR_SHORT_NAME, FASEL_COUNT, YEAR_NAME FROM YEARS"
                                             " WHERE IN_SCHOOL = -1 ORDER BY YEAR_NO"),
                              {}, grades);
        e)
        return e;
    const QString insert = QStringLiteral("INSERT INTO %1 (ID, YEAR_NO, FASEL_NO, YEAR_SHORT_NAME, YEAR_NAME, FASEL_DESC)"
                                          " VALUES (?, ?, ?, ?, ?, ?)")
                               .arg(table);
    int id = 1;
    for (const QVariantList& g : grades) {
        const QString shortName = g[1].toString();
        const int sections = g[2].toInt();
        for (int f = 1; f <= sections; ++f, ++id) {
            const QString desc = shortName + QStringLiteral(" / ") + QString::number(f);
            if (DbError e = db.exec(insert, {id, g[0], f, shortName, g[3], desc}); e)
                return e;
        }
    }
    return {};
}

DbError rebuildTeacherTable(Database& db, const QString& table)
{
    if (DbError e = db.exec(QStringLiteral("DELETE FROM %1").arg(table)); e)
        return e;
    QStringList columns = Schema::teacherColumns();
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
    Transaction tx(db);
    if (tx.beginError())
        return tx.beginError();
    if (DbError e = makeFaselFinale(db); e)
        return e;
    if (DbError e = makeTeacherFinale(db); e)
        return e;
    return tx.commit();
}

}  // namespace HandTables
