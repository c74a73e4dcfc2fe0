/*
 * Builds a small school in a test database with plain SQL, one statement per call, and checks each
 * statement with a gtest assertion that quotes the failing SQL. school() has to run first, because
 * grade() reads the day count that school() puts into programValues(). The ids returned for
 * grades, teachers and course rows then link them in assign(), in the slot calls and in
 * handLesson(). clear() empties the tables, so one file can hold several cases.
 */
#include "common/schoolfixture.h"

#include <gtest/gtest.h>

#include "store/database.h"
#include "store/programvalues.h"
#include "store/schema.h"
#include "core/cellcode.h"

SchoolFixture::SchoolFixture(Database& db) : m_db(db)
{
    // Fixtures write row by row; a test file need not survive a power cut.
    exec(QStringLiteral("PRAGMA synchronous = OFF"));
}

void SchoolFixture::exec(const QString& sql, const QVariantList& args)
{
    // ASSERT_FALSE only returns from this helper, so a failed statement marks the test failed
    // while the caller goes on to its next statement.
    const DbError e = m_db.exec(sql, args);
    ASSERT_FALSE(e.failed()) << e.text.toStdString() << " in " << sql.toStdString();
}

void SchoolFixture::school(int days, int periods)
{
    // The stored row and programValues() are both set, so code that reads either one sees the same
    // day and period counts.
    exec(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET SCHOOL_MAX_DAY = ?, SCHOOL_MAX_CLASS = ?"), {days, periods});
    programValues().schoolMaxDay = days;
    programValues().schoolMaxClass = periods;
}

int SchoolFixture::grade(const QString& name, int sections, int periodsPerDay, bool inSchool)
{
    // Days past the school's day count get 0 periods. With 5 days and 7 periods, DAY_1 to DAY_5
    // hold 7 and DAY_6 holds 0.
    const int days = programValues().schoolMaxDay;
    QVariantList d;
    for (int i = 1; i <= 6; ++i)
        d << (i <= days ? periodsPerDay : 0);
    // The short name is the first four characters of the name, and IN_SCHOOL stores -1 for true
    // and 0 for false, like the other flag columns here.
    exec(QStringLiteral("INSERT INTO YEARS (YEAR_NAME, YEAR_SHORT_NAME, DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6,"
                        " IN_SCHOOL, FASEL_COUNT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {name, name.left(4), d[0], d[1], d[2], d[3], d[4], d[5], inSchool ? -1 : 0, sections});
    return int(m_db.lastInsertId());
}

void SchoolFixture::gradePeriods(int yearNo, int day, int periods)
{
    // `day` counts from 0, so day 0 updates DAY_1.
    exec(QStringLiteral("UPDATE YEARS SET DAY_%1 = ? WHERE YEAR_NO = ?").arg(day + 1), {periods, yearNo});
}

void SchoolFixture::gradeBreaks(int yearNo, int after1, int after2)
{
    // A break is on when its period is non-zero. after1 = 3 gives REST_1 = -1 and CLASS_1 = 3, and
    // after1 = 0 gives REST_1 = 0 and CLASS_1 = 0.
    exec(QStringLiteral("UPDATE YEARS SET REST_1 = ?, CLASS_1 = ?, REST_2 = ?, CLASS_2 = ? WHERE YEAR_NO = ?"),
         {after1 ? -1 : 0, after1, after2 ? -1 : 0, after2, yearNo});
}

int SchoolFixture::teacher(const QString& name, int maxInDay, int maxTogether)
{
    // The short name keeps the first ten characters, and every teacher goes into group 1.
    exec(QStringLiteral("INSERT INTO TEACHERS (TEACHER_NAME, TEACHER_SHORT_NAME, TEACHER_GROUP_NO,"
                        " TEACHER_MAX_IN_DAY, TEACHER_MAX_TOGETHER) VALUES (?, ?, 1, ?, ?)"),
         {name, name.left(10), maxInDay, maxTogether});
    return int(m_db.lastInsertId());
}

void SchoolFixture::teacherSlot(int teacherNo, int slot, bool suits)
{
    // The column name comes from Schema::slotColumn with the TE_ prefix. A suited slot stores -1
    // and an unsuited one 0.
    exec(QStringLiteral("UPDATE TEACHERS SET %1 = ? WHERE TEACHER_NO = ?").arg(Schema::slotColumn(QStringLiteral("TE_"), slot)),
         {suits ? -1 : 0, teacherNo});
}

int SchoolFixture::course(int yearNo, const QString& name, int count, bool activity, bool together, int togetherNumber)
{
    // The name is looked up first, so grades that use the same name share one COURSE row. An
    // invalid QVariant from scalar is taken as no row, and one is inserted.
    QVariant no = m_db.scalar(QStringLiteral("SELECT COURSE_NO FROM COURSE WHERE COURSE_NAME = ?"), {name});
    if (!no.isValid()) {
        exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {name});
        no = m_db.lastInsertId();
    }
    exec(QStringLiteral("INSERT INTO COURSE_IN_SCHOOL (YEAR_NO, COURSE_NO, COURSE_NAME, COURSE_COUNT, NASAT_COUSRE,"
                        " COURSE_TOGATHER, TOGATHER_NUMBER) VALUES (?, ?, ?, ?, ?, ?, ?)"),
         {yearNo, no, name, count, activity ? -1 : 0, together ? -1 : 0, togetherNumber});
    return int(m_db.lastInsertId());
}

void SchoolFixture::courseSlot(int courseRowId, int slot, bool allowed)
{
    exec(QStringLiteral("UPDATE COURSE_IN_SCHOOL SET %1 = ? WHERE ID = ?").arg(Schema::slotColumn(QStringLiteral("C_"), slot)),
         {allowed ? -1 : 0, courseRowId});
}

void SchoolFixture::courseOnly(int courseRowId, std::initializer_list<int> allowed)
{
    // All 60 C_ slots are cleared in one UPDATE, then only the listed ones are set back to -1. An
    // empty list leaves the course with no allowed slot.
    QStringList sets;
    for (int s = 1; s <= 60; ++s)
        sets << Schema::slotColumn(QStringLiteral("C_"), s) + QStringLiteral(" = 0");
    exec(QStringLiteral("UPDATE COURSE_IN_SCHOOL SET %1 WHERE ID = ?").arg(sets.join(QStringLiteral(", "))), {courseRowId});
    for (int s : allowed)
        courseSlot(courseRowId, s, true);
}

int SchoolFixture::assign(int teacherNo, int yearNo, int fasel, const QString& course, bool activity)
{
    exec(QStringLiteral("INSERT INTO TEACHER_COURSE (TEACHER_NO, YEAR, FASEL, COURSE, COURSE_NASAT)"
                        " VALUES (?, ?, ?, ?, ?)"),
         {teacherNo, yearNo, fasel, course, activity ? -1 : 0});
    return int(m_db.lastInsertId());
}

void SchoolFixture::clear()
{
    // Both the final and the manual timetable tables are emptied along with the input rows.
    // INITIAL_SCHOOL_VALUE and programValues() keep the school's days and periods.
    for (const char* table : {"TEACHER_COURSE", "COURSE_IN_SCHOOL", "COURSE", "TEACHERS", "YEARS", "FASEL_FINAL",
                              "TEACHER_FINAL", "FASEL_FINAL_HAND", "TEACHER_FINAL_HAND"})
        exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
}

void SchoolFixture::handLesson(int yearNo, int fasel, int sectionId, int teacherNo, const QString& course, int slot)
{
    // The section and teacher rows of the manual tables are inserted only on first use, so several
    // lessons can share a row. A new teacher row gets the name 'x'.
    if (!m_db.scalar(QStringLiteral("SELECT 1 FROM FASEL_FINAL_HAND WHERE ID = ?"), {sectionId}).isValid())
        exec(QStringLiteral("INSERT INTO FASEL_FINAL_HAND (ID, YEAR_NO, FASEL_NO) VALUES (?, ?, ?)"),
             {sectionId, yearNo, fasel});
    if (!m_db.scalar(QStringLiteral("SELECT 1 FROM TEACHER_FINAL_HAND WHERE TEACHER_NO = ?"), {teacherNo}).isValid())
        exec(QStringLiteral("INSERT INTO TEACHER_FINAL_HAND (TEACHER_NO, TEACHER_NAME) VALUES (?, 'x')"), {teacherNo});
    // Both tables use the same column for a slot. The class cell codes the course with the teacher
    // number, and the teacher cell codes it with the section ID, both of kind 2.
    const QString column = Schema::slotColumn(QStringLiteral("TE_"), slot);
    exec(QStringLiteral("UPDATE FASEL_FINAL_HAND SET %1 = ? WHERE ID = ?").arg(column),
         {cellCodeOfKind(course, teacherNo, 2), sectionId});
    exec(QStringLiteral("UPDATE TEACHER_FINAL_HAND SET %1 = ? WHERE TEACHER_NO = ?").arg(column),
         {cellCodeOfKind(course, sectionId, 2), teacherNo});
    // Only a TEACHER_COURSE row that matches teacher, grade, section and course is counted.
    // Without one, the cells are written but nothing is counted.
    exec(QStringLiteral("UPDATE TEACHER_COURSE SET COURSE_TAKE_HAND = COURSE_TAKE_HAND + 1"
                        " WHERE TEACHER_NO = ? AND YEAR = ? AND FASEL = ? AND COURSE = ?"),
         {teacherNo, yearNo, fasel, course});
}

QVariant sectionFinalCell(Database& db, int sectionId, int slot)
{
    // The column name is built directly as TE_ plus the slot number, not through
    // Schema::slotColumn.
    return db.scalar(QStringLiteral("SELECT TE_%1 FROM FASEL_FINAL WHERE ID = ?").arg(slot), {sectionId});
}

QVariant teacherFinalCell(Database& db, int teacherNo, int slot)
{
    return db.scalar(QStringLiteral("SELECT TE_%1 FROM TEACHER_FINAL WHERE TEACHER_NO = ?").arg(slot), {teacherNo});
}
