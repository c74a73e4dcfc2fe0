/*
 * Writes result-table rows for tests directly: teacher rows in TEACHER_FINAL, section rows in
 * FASEL_FINAL and waiting-list rows in WAIT_TABLE. Each statement goes through exec, which fails
 * the test on a database error. Rows must be inserted before their cells are updated, because an
 * UPDATE that matches no row changes nothing and reports no error.
 */
#include "common/resultrows.h"

#include <gtest/gtest.h>

#include "core/cellcode.h"
#include "store/database.h"
#include "store/schema.h"

void ResultRows::exec(const QString& sql, const QVariantList& args)
{
    const DbError e = m_db.exec(sql, args);
    // An ASSERT inside a helper returns only from this function, so the calling test continues
    // after the recorded failure.
    ASSERT_FALSE(e.failed()) << e.text.toStdString() << " in " << sql.toStdString();
}

void ResultRows::teacher(int teacherNo, const QString& name, const QString& shortName, int load, int groupNo)
{
    QString sets;
    // Adds one '-1' per slot, so the value list matches the slot columns that slotColumnList adds.
    for (int s = 1; s <= Schema::SlotCount; ++s)
        sets += QStringLiteral(", '-1'");
    exec(QStringLiteral("INSERT INTO TEACHER_FINAL (TEACHER_NO, TEACHER_NAME, TEACHER_SHORT_NAME, TEACHER_GROUP_NO,"
                        " TEACHER_ALL_COURSE, %1) VALUES (?, ?, ?, ?, ?%2)")
             .arg(Schema::slotColumnList(QStringLiteral("TE_")), sets),
         {teacherNo, name, shortName, groupNo, load});
}

void ResultRows::section(int id, int yearNo, int faselNo, const QString& yearName, const QString& desc)
{
    exec(QStringLiteral("INSERT INTO FASEL_FINAL (ID, YEAR_NO, FASEL_NO, YEAR_NAME, YEAR_SHORT_NAME, FASEL_DESC)"
                        " VALUES (?, ?, ?, ?, ?, ?)"),
         {id, yearNo, faselNo, yearName, yearName.left(4), desc});
}

void ResultRows::roster(int waitId)
{
    exec(QStringLiteral("INSERT INTO WAIT_TABLE (WAIT_ID) VALUES (?)"), {waitId});
}

void ResultRows::teacherCell(int teacherNo, int slot, const QVariant& value)
{
    exec(QStringLiteral("UPDATE TEACHER_FINAL SET %1 = ? WHERE TEACHER_NO = ?")
             .arg(Schema::slotColumn(QStringLiteral("TE_"), slot)),
         {value, teacherNo});
}

void ResultRows::sectionCell(int id, int slot, const QVariant& value)
{
    exec(QStringLiteral("UPDATE FASEL_FINAL SET %1 = ? WHERE ID = ?").arg(Schema::slotColumn(QStringLiteral("TE_"), slot)),
         {value, id});
}

void ResultRows::rosterCell(int waitId, int slot, const QVariant& value)
{
    exec(QStringLiteral("UPDATE WAIT_TABLE SET %1 = ? WHERE WAIT_ID = ?").arg(Schema::slotColumn(QStringLiteral("TE_"), slot)),
         {value, waitId});
}

// Writes both sides of one lesson: the section cell names the teacher, and the teacher cell names
// the section by its FASEL_FINAL ID, not by FASEL_NO.
void ResultRows::lesson(int sectionId, int teacherNo, const QString& course, int slot)
{
    sectionCell(sectionId, slot, cellCode(course, teacherNo));
    teacherCell(teacherNo, slot, cellCode(course, sectionId));
}
