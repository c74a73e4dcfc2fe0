/*
 * Writes a finished run back to the main data file inside one transaction. It writes
 * TEACHERS.TEACHER_ALL and the TEACHER_FINAL copy per teacher, then FASEL_FINAL per section, then
 * the TEACHER_COURSE counters. Each step prepares its statements and returns its first error, and
 * writeRunModel stops at the first failing step before commit. The commit's result is passed to
 * ChangeNotice together with the four tables it touched.
 */
#include "construct/modelwriter.h"

#include "construct/runmodel.h"
#include "shell/changenotice.h"
#include "store/bulkstatement.h"
#include "store/database.h"
#include "store/schema.h"

namespace {
QString placeholders(int n)
{
    // placeholders(3) gives "?, ?, ?", and 0 gives an empty string.
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

DbError writeTeachers(Database& db, const RunModel& model)
{
    BulkStatement all(db, QStringLiteral("UPDATE TEACHERS SET TEACHER_ALL = ? WHERE TEACHER_NO = ?"));
    if (all.error())
        return all.error();
    // Both statements are prepared before TEACHER_FINAL is emptied, so a preparation error returns
    // with the table untouched.
    if (DbError e = db.exec(QStringLiteral("DELETE FROM TEACHER_FINAL")); e)
        return e;
    BulkStatement insert(db, QStringLiteral("INSERT INTO TEACHER_FINAL (%1, %2) VALUES (%3)")
                                 .arg(Schema::teacherColumns().join(QStringLiteral(", ")),
                                      Schema::slotColumnList(QStringLiteral("TE_")),
                                      placeholders(int(Schema::teacherColumns().size()) + Schema::SlotCount)));
    if (insert.error())
        return insert.error();
    for (int t = 0; t < int(model.teachers.size()); ++t) {
        const TeacherInfo& info = model.teachers[t];
        all.bindAll(info.teacherAll, info.teacherNo);
        if (DbError e = all.runByKey(); e)
            return e;
        // Values bind in the order of Schema::teacherColumns, the same order teacherOfRow reads
        // them in; the 60 slot binds must match the Schema::SlotCount placeholders.
        insert.bindAll(info.teacherNo, info.name, info.shortName, info.groupNo, info.allCourse, info.maxInDay,
                       info.maxTogether, info.teacherAll);
        for (int s = 1; s <= 60; ++s)
            insert.bind(model.cellText(model.teacherCell(t, s)));
        if (DbError e = insert.run(); e)
            return e;
    }
    return {};
}

DbError writeSections(Database& db, const RunModel& model)
{
    // Here the table is emptied before the insert is prepared, so a failed preparation returns
    // with FASEL_FINAL empty inside the uncommitted transaction.
    if (DbError e = db.exec(QStringLiteral("DELETE FROM FASEL_FINAL")); e)
        return e;
    BulkStatement insert(db, QStringLiteral("INSERT INTO FASEL_FINAL (ID, YEAR_NO, FASEL_NO, YEAR_NAME,"
                                            " YEAR_SHORT_NAME, FASEL_DESC, %1) VALUES (%2)")
                                 .arg(Schema::slotColumnList(QStringLiteral("TE_")), placeholders(6 + 60)));
    if (insert.error())
        return insert.error();
    for (int s = 0; s < int(model.sections.size()); ++s) {
        const SectionInfo& section = model.sections[s];
        const GradeInfo& grade = model.grades[section.grade];
        // FASEL_DESC is the grade's short name, " / " and the section number: short name A with
        // section 2 gives "A / 2".
        insert.bindAll(section.id, grade.yearNo, section.faselNo, grade.name, grade.shortName,
                       grade.shortName + QStringLiteral(" / ") + QString::number(section.faselNo));
        for (int slot = 1; slot <= 60; ++slot)
            insert.bind(model.cellText(model.classCell(s, slot)));
        if (DbError e = insert.run(); e)
            return e;
    }
    return {};
}

DbError writeAssignments(Database& db, const RunModel& model)
{
    BulkStatement remove(db, QStringLiteral("DELETE FROM TEACHER_COURSE WHERE ID = ?"));
    if (remove.error())
        return remove.error();
    BulkStatement update(db, QStringLiteral("UPDATE TEACHER_COURSE SET COURSE_COUNT = ?, COURSE_TAKE = ?,"
                                            " TOGATHER_TAKE = ?, TEACHER_ALL = ?, CLASS_MAX_IN_DAY = ?,"
                                            " COURSE_IN_WEEK = ? WHERE ID = ?"));
    if (update.error())
        return update.error();
    for (const Assignment& a : model.assignments) {
        // Assignments marked deleted lose their row, and all others get their six counters
        // updated, COURSE_TAKE included, so a value addHandTable copied from COURSE_TAKE_HAND is
        // stored.
        if (a.deleted) {
            remove.bind(a.id);
            if (DbError e = remove.runByKey(); e)
                return e;
            continue;
        }
        update.bindAll(a.courseCount, a.courseTake, a.togetherTake, a.teacherAll, a.classMaxInDay, a.courseInWeek,
                       a.id);
        if (DbError e = update.runByKey(); e)
            return e;
    }
    return {};
}
}  // namespace

DbError writeRunModel(Database& db, const RunModel& model)
{
    Transaction tx(db);
    if (tx.beginError())
        return tx.beginError();
    // Returning before commit leaves the earlier steps' changes uncommitted.
    if (DbError e = writeTeachers(db, model); e)
        return e;
    if (DbError e = writeSections(db, model); e)
        return e;
    if (DbError e = writeAssignments(db, model); e)
        return e;
    return ChangeNotice::tellDone(tx.commit(), StoredTables(StoredTable::TEACHERS) | StoredTable::TEACHER_FINAL
                                                   | StoredTable::FASEL_FINAL | StoredTable::TEACHER_COURSE);
}
