#include "construct/modelwriter.h"

#include <QSqlError>
#include <QSqlQuery>

#include "construct/runmodel.h"
#include "store/database.h"
#include "store/schema.h"

namespace {
QString placeholders(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

DbError prepare(Database& db, QSqlQuery& q, const QString& sql)
{
    q = QSqlQuery(db.handle());
    if (!q.prepare(sql))
        return DbError::fromSql(q.lastError());
    return {};
}

DbError run(QSqlQuery& q)
{
    if (!q.exec())
        return DbError::fromSql(q.lastError());
    return {};
}

DbError writeTeachers(Database& db, const RunModel& model)
{
    QSqlQuery all;
    if (DbError e = prepare(db, all, QStringLiteral("UPDATE TEACHERS SET TEACHER_ALL = ? WHERE TEACHER_NO = ?")); e)
        return e;
    if (DbError e = db.exec(QStringLiteral("DELETE FROM TEACHER_FINAL")); e)
        return e;
    QSqlQuery insert;
    if (DbError e = prepare(db, insert,
                            QStringLiteral("INSERT INTO TEACHER_FINAL (%1, %2) VALUES (%3)")
                                .arg(Schema::teacherColumns().join(QStringLiteral(", ")),
                                     Schema::slotColumnList(QStringLiteral("TE_")),
                                     placeholders(int(Schema::teacherColumns().size()) + Schema::SlotCount)));
        e)
        return e;
    for (int t = 0; t < int(model.teachers.size()); ++t) {
        const TeacherInfo& info = model.teachers[t];
        all.addBindValue(info.teacherAll);
        all.addBindValue(info.teacherNo);
        if (DbError e = run(all); e)
            return e;
        insert.addBindValue(info.teacherNo);
        insert.addBindValue(info.name);
        insert.addBindValue(info.shortName);
        insert.addBindValue(info.groupNo);
        insert.addBindValue(info.allCourse);
        insert.addBindValue(info.maxInDay);
        insert.addBindValue(info.maxTogether);
        insert.addBindValue(info.teacherAll);
        for (int s = 1; s <= 60; ++s)
            insert.addBindValue(model.cellVariant(model.teacherCell(t, s)));
        if (DbError e = run(insert); e)
            return e;
    }
    return {};
}

DbError writeSections(Database& db, const RunModel& model)
{
    if (DbError e = db.exec(QStringLiteral("DELETE FROM FASEL_FINAL")); e)
        return e;
    QSqlQuery insert;
    if (DbError e = prepare(db, insert,
                            QStringLiteral("INSERT INTO FASEL_FINAL (ID, YEAR_NO, FASEL_NO, YEAR_NAME, YEAR_SHORT_NAME,"
                                           " FASEL_DESC, %1) VALUES (%2)")
                                .arg(Schema::slotColumnList(QStringLiteral("TE_")), placeholders(6 + 60)));
        e)
        return e;
    for (int s = 0; s < int(model.sections.size()); ++s) {
        const SectionInfo& section = model.sections[s];
        const GradeInfo& grade = model.grades[section.grade];
        insert.addBindValue(section.id);
        insert.addBindValue(grade.yearNo);
        insert.addBindValue(section.faselNo);
        insert.addBindValue(grade.name);
        insert.addBindValue(grade.shortName);
        insert.addBindValue(grade.shortName + QStringLiteral(" / ") + QString::number(section.faselNo));
        for (int slot = 1; slot <= 60; ++slot)
            insert.addBindValue(model.cellVariant(model.classCell(s, slot)));
        if (DbError e = run(insert); e)
            return e;
    }
    return {};
}

DbError writeAssignments(Database& db, const RunModel& model)
{
    QSqlQuery remove;
    QSqlQuery update;
    if (DbError e = prepare(db, remove, QStringLiteral("DELETE FROM TEACHER_COURSE WHERE ID = ?")); e)
        return e;
    if (DbError e = prepare(db, update,
                            QStringLiteral("UPDATE TEACHER_COURSE SET COURSE_COUNT = ?, COURSE_TAKE = ?,"
                                           " TOGATHER_TAKE = ?, TEACHER_ALL = ?, CLASS_MAX_IN_DAY = ?,"
                                           " COURSE_IN_WEEK = ? WHERE ID = ?"));
        e)
        return e;
    for (const Assignment& a : model.assignments) {
        if (a.deleted) {
            remove.addBindValue(a.id);
            if (DbError e = run(remove); e)
                return e;
            continue;
        }
        update.addBindValue(a.courseCount);
        update.addBindValue(a.courseTake);
        update.addBindValue(a.togetherTake);
        update.addBindValue(a.teacherAll);
        update.addBindValue(a.classMaxInDay);
        update.addBindValue(a.courseInWeek);
        update.addBindValue(a.id);
        if (DbError e = run(update); e)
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
    if (DbError e = writeTeachers(db, model); e)
        return e;
    if (DbError e = writeSections(db, model); e)
        return e;
    if (DbError e = writeAssignments(db, model); e)
        return e;
    return tx.commit();
}
