/*
 * Loads the stored result tables into a run model, snapshots its cells, and writes back only the
 * cells a pass changed. loadStoredTimetable loads the inputs, swaps in the stored teachers,
 * rebuilds the indexes, then fills teacher cells and class cells. TimetableCells::of takes the
 * before image that writeChangedCells compares against, both laid out as row times the stride plus
 * slot.
 */
#include "construct/storedtimetable.h"

#include "construct/modelloader.h"
#include "construct/runmodel.h"
#include "shell/changenotice.h"
#include "store/database.h"
#include "store/schema.h"

namespace {
constexpr int Stride = RunModel::SlotStride;
}  // namespace

DbError loadStoredTimetable(Database& db, RunModel& model, const SchoolWeek& week, bool* sectionsMatch)
{
    // The inputs come first so that sections and the teachers' suits exist to be matched against
    // the stored rows.
    if (DbError e = loadRunModel(db, model, week); e)
        return e;
    const QString cells = Schema::slotColumnList(QStringLiteral("TE_"));

    QList<QVariantList> rows;
    if (DbError e = db.select(QStringLiteral("SELECT %1, %2 FROM TEACHER_FINAL ORDER BY rowid")
                                  .arg(teacherRowColumns(), cells),
                              {}, rows);
        e)
        return e;
    std::vector<TeacherInfo> teachers;
    teachers.reserve(rows.size());
    for (const QVariantList& r : rows) {
        TeacherInfo t = teacherOfRow(r);
        const int known = model.teacherOfNo(t.teacherNo);
        // The suits come from the input teacher with the same number; a stored teacher unknown to
        // the inputs keeps what teacherOfRow gave it.
        if (known >= 0)
            t.suits = model.teachers[known].suits;
        teachers.push_back(std::move(t));
    }
    model.teachers = std::move(teachers);
    // Teacher positions now follow TEACHER_FINAL's rowid order, so the indexes are rebuilt before
    // cells are loaded by those positions.
    model.buildIndexes();
    for (int t = 0; t < int(rows.size()); ++t)
        for (int s = 1; s <= 60; ++s)
            model.loadTeacherCell(t, s, model.parseCell(rows[t][7 + s]));

    // The same row list is refilled with the section rows.
    if (DbError e = db.select(QStringLiteral("SELECT ID, YEAR_NO, FASEL_NO, %1 FROM FASEL_FINAL ORDER BY ID").arg(cells),
                              {}, rows);
        e)
        return e;
    int matched = 0;
    for (const QVariantList& r : rows) {
        const int section = model.sectionOfId(r[0].toInt());
        // A row whose ID has no section, or whose year or section number differ from the model's,
        // is skipped and not counted as matched.
        if (section < 0)
            continue;
        const SectionInfo& info = model.sections[section];
        if (model.grades[info.grade].yearNo != r[1].toInt() || info.faselNo != r[2].toInt())
            continue;
        ++matched;
        for (int s = 1; s <= 60; ++s)
            model.loadClassCell(section, s, model.parseCell(r[2 + s]));
    }
    if (sectionsMatch)
        *sectionsMatch = matched == int(rows.size()) && matched == int(model.sections.size());
    return {};
}

TimetableCells TimetableCells::of(const RunModel& model)
{
    TimetableCells cells;
    // Slot 0 of each block is never filled, as the loops start at slot 1.
    cells.classCells.resize(model.sections.size() * Stride);
    cells.teacherCells.resize(model.teachers.size() * Stride);
    for (int c = 0; c < int(model.sections.size()); ++c)
        for (int s = 1; s < Stride; ++s)
            cells.classCells[c * Stride + s] = model.classCell(c, s);
    for (int t = 0; t < int(model.teachers.size()); ++t)
        for (int s = 1; s < Stride; ++s)
            cells.teacherCells[t * Stride + s] = model.teacherCell(t, s);
    return cells;
}

DbError writeChangedCells(Database& db, const RunModel& model, const TimetableCells& before)
{
    // Any early return below leaves the transaction uncommitted.
    Transaction tx(db);
    if (tx.beginError().failed())
        return tx.beginError();
    for (int c = 0; c < int(model.sections.size()); ++c)
        for (int s = 1; s < Stride; ++s) {
            const CellValue now = model.classCell(c, s);
            // Unchanged cells produce no UPDATE, so a pass that changed nothing writes no rows.
            if (now == before.classCells[c * Stride + s])
                continue;
            if (DbError e = db.execByKey(QStringLiteral("UPDATE FASEL_FINAL SET %1 = ? WHERE ID = ?")
                                        .arg(Schema::slotColumn(QStringLiteral("TE_"), s)),
                                    {model.cellVariant(now), model.sections[c].id});
                e)
                return e;
        }
    for (int t = 0; t < int(model.teachers.size()); ++t)
        for (int s = 1; s < Stride; ++s) {
            const CellValue now = model.teacherCell(t, s);
            if (now == before.teacherCells[t * Stride + s])
                continue;
            if (DbError e = db.execByKey(QStringLiteral("UPDATE TEACHER_FINAL SET %1 = ? WHERE TEACHER_NO = ?")
                                        .arg(Schema::slotColumn(QStringLiteral("TE_"), s)),
                                    {model.cellVariant(now), model.teachers[t].teacherNo});
                e)
                return e;
        }
    // The commit's result goes through ChangeNotice::tellDone, flagged with both result tables.
    return ChangeNotice::tellDone(tx.commit(), StoredTable::FASEL_FINAL | StoredTable::TEACHER_FINAL);
}
