#include "resulttables.h"

#include <QHash>

#include "core/cellcode.h"
#include "store/database.h"
#include "store/schema.h"

namespace {
struct Rows {
    QHash<int, QVariantList> sections;      // ID -> YEAR_NO, TE_1 .. TE_60
    QHash<int, QVariantList> teachers;      // TEACHER_NO -> TE_1 .. TE_60
    QHash<int, QVariantList> grades;        // YEAR_NO -> REST_1, CLASS_1, REST_2, CLASS_2
};

Rows readRows(Database& db)
{
    Rows r;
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
    const Rows r = readRows(db);
    QStringList problems;
    for (auto it = r.sections.constBegin(); it != r.sections.constEnd(); ++it) {
        const int id = it.key();
        const QVariantList& grade = r.grades.value(it.value()[0].toInt());
        for (int s = 1; s <= 60; ++s) {
            const Cell c = Cell::fromValue(it.value()[s]);
            if (c.isNull() || c.number() == -1)
                continue;
            const QString where = QStringLiteral("section %1 slot %2").arg(id).arg(s);
            const QVariantList teacher = r.teachers.value(c.number());
            if (teacher.isEmpty() || Cell::fromValue(teacher[s - 1]).text()
                                         != cellCodeOfKind(c.course(), id, c.kind().digitValue()))
                problems << where + QStringLiteral(": teacher cell does not match");
            if (c.isFixed()) {
                const int p = periodOfSlot(s);
                const bool before = p > 1 && Cell::fromValue(it.value()[s - 1]) == c;
                const bool after = s < 60 && periodOfSlot(s + 1) > p && Cell::fromValue(it.value()[s + 1]) == c;
                const auto breakAfter = [&grade](int period) {
                    return !grade.isEmpty()
                        && ((grade[0].toInt() == -1 && grade[1].toInt() == period)
                            || (grade[2].toInt() == -1 && grade[3].toInt() == period));
                };
                if (!(before && !breakAfter(p - 1)) && !(after && !breakAfter(p)))
                    problems << where + QStringLiteral(": pair period without its twin");
            }
        }
    }
    for (auto it = r.teachers.constBegin(); it != r.teachers.constEnd(); ++it)
        for (int s = 1; s <= 60; ++s) {
            const Cell c = Cell::fromValue(it.value()[s - 1]);
            if (!c.isLesson()) {
                if (c.isNull())
                    problems << QStringLiteral("teacher %1 slot %2: no value").arg(it.key()).arg(s);
                continue;
            }
            if (c.number() == -1)
                continue;
            const QVariantList section = r.sections.value(c.number());
            if (section.isEmpty()
                || Cell::fromValue(section[s]).text() != cellCodeOfKind(c.course(), it.key(), c.kind().digitValue()))
                problems << QStringLiteral("teacher %1 slot %2: class cell does not match").arg(it.key()).arg(s);
        }
    return problems;
}

ResultCounts resultCounts(Database& db)
{
    const Rows r = readRows(db);
    ResultCounts n;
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
