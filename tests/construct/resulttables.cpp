/*
 * Helpers that inspect the stored result tables after a run. resultTableProblems runs the
 * stored-timetable validator with count checks off and pair checks on, and appends a database
 * error's text to the list of problems. resultCounts reads the FASEL_FINAL rows through readRows
 * and sorts every filled cell into activities, pairs or singles. readRows also collects teacher
 * and grade rows, which resultCounts does not use.
 */
#include "resulttables.h"

#include <QHash>

#include "construct/timetablevalidator.h"
#include "core/cellcode.h"
#include "store/database.h"
#include "store/schema.h"

namespace {
// Rows keyed by their first column, with that column dropped from the stored list.
struct Rows {
    QHash<int, QVariantList> sections;      // ID -> YEAR_NO, TE_1 .. TE_60
    QHash<int, QVariantList> teachers;      // TEACHER_NO -> TE_1 .. TE_60
    QHash<int, QVariantList> grades;        // YEAR_NO -> REST_1, CLASS_1, REST_2, CLASS_2
};

Rows readRows(Database& db)
{
    Rows r;
    // The TE_ slot column list, spliced into each query below.
    const QString cells = Schema::slotColumnList(QStringLiteral("TE_"));
    QList<QVariantList> rows;
    db.select(QStringLiteral("SELECT ID, YEAR_NO, %1 FROM FASEL_FINAL").arg(cells), {}, rows);
    for (const QVariantList& row : rows)
        r.sections.insert(row[0].toInt(), row.mid(1));
    db.select(QStringLiteral("SELECT TEACHER_NO, %1 FROM TEACHER_FINAL").arg(cells), {}, rows);
    for (const QVariantList& row : rows)
        r.teachers.insert(row[0].toInt(), row.mid(1));
    db.select(QStringLiteral("SELECT YEAR_NO, REST_1, CLASS_1, REST_2, CLASS_2 FROM YEARS"), {}, rows);
    for (const QVariantList& row : rows)
        r.grades.insert(row[0].toInt(), row.mid(1));
    return r;
}
}  // namespace

QStringList resultTableProblems(Database& db)
{
    QStringList problems;
    ValidationOptions options;
    options.counts = false;
    options.pairs = true;
    // The validator's problems come first; a database error adds its text after them.
    if (const DbError e = storedTimetableProblems(db, problems, options); e)
        problems << e.text;
    return problems;
}

ResultCounts resultCounts(Database& db)
{
    const Rows r = readRows(db);
    ResultCounts n;
    // The checks run in order: empty cells are skipped, number -1 counts as an activity before the
    // fixed test, fixed cells count as pairs, and the rest as singles.
    for (const QVariantList& row : r.sections)
        for (int s = 1; s <= 60; ++s) {
            const Cell c = Cell::fromValue(row[s]);
            if (c.isNull())
                continue;
            if (c.number() == -1)
                ++n.activity;
            else if (c.isFixed())
                ++n.pairs;
            else
                ++n.singles;
        }
    return n;
}
