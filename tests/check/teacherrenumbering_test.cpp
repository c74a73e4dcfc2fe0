/*
 * Tests renumberTeachers, which closes the gaps in teacher numbers so the remaining teachers
 * become 1..n in their old order, and follows the change in assignments, timetable cells and
 * teacher-keyed rows. GappedSchool builds teachers 3, 7 and 120 next to traces of a teacher 50 who
 * has no TEACHERS row. The tests check the rewritten data, that a second run changes nothing, that
 * the call refuses with FileInUse while another connection has the file open, and that a school
 * without teachers is no error.
 */
#include <gtest/gtest.h>

#include "check/teacherrenumbering.h"
#include "common/schoolfixture.h"
#include "core/cellcode.h"

namespace {

// Reads slot column TE_<slot> of the row whose key column equals id. Table and key are formatted
// into the SQL text, and only id is bound.
QVariant cell(Database& db, const QString& table, const QString& key, int id, int slot)
{
    return db.scalar(QStringLiteral("SELECT TE_%1 FROM %2 WHERE %3 = ?").arg(slot).arg(table, key), {id});
}

// Teachers 3, 7 and 120 (1, 2, 4 .. 6 and 8 .. 119 were deleted), one of each
// kind of table naming them, and an assignment and cells of a deleted teacher 50.
struct GappedSchool {
    SchoolFile file;
    int grade = 0;

    GappedSchool()
    {
        Database& db = file.db;
        grade = file.f.grade(QStringLiteral("الأول"), 1, 7);
        file.f.course(grade, QStringLiteral("رياضيات"), 5);
        // Inserted directly so the numbers keep their gaps.
        for (int no : {3, 7, 120})
            file.f.exec(QStringLiteral("INSERT INTO TEACHERS (TEACHER_NO, TEACHER_NAME, TEACHER_GROUP_NO) VALUES (?, ?, 1)"),
                        {no, QStringLiteral("م%1").arg(no)});
        // Teacher 50 has an assignment but no TEACHERS row.
        for (int no : {3, 7, 120, 50})
            file.f.assign(no, grade, 1, QStringLiteral("رياضيات"));
        // Result and manual timetables: class cells name teachers, teacher rows are keyed by them.
        for (const QString& t : {QStringLiteral("FASEL_FINAL"), QStringLiteral("FASEL_FINAL_HAND")})
            file.f.exec(QStringLiteral("INSERT INTO %1 (ID, YEAR_NO, FASEL_NO, TE_1, TE_2, TE_3, TE_4) VALUES (1, ?, 1, ?, ?, ?, ?)").arg(t),
                        {grade, cellCode(QStringLiteral("رياضيات"), 120), cellCodeOfKind(QStringLiteral("رياضيات"), 7, 2),
                         cellCode(QStringLiteral("رياضيات"), 50), cellCode(QStringLiteral("نشاط"), -1)});
        // Rows keyed by teacher number, including one for 50. Their TE_1 names the number 1 and is
        // not checked below.
        for (const QString& t : {QStringLiteral("TEACHER_FINAL"), QStringLiteral("TEACHER_FINAL_HAND")})
            for (int no : {3, 7, 120, 50})
                file.f.exec(QStringLiteral("INSERT INTO %1 (TEACHER_NO, TEACHER_NAME, TE_1) VALUES (?, ?, ?)").arg(t),
                            {no, QStringLiteral("م%1").arg(no), cellCode(QStringLiteral("رياضيات"), 1)});
        // The waiting-list row names teacher 120 in TE_1 and teacher 50 in TE_2.
        file.f.exec(QStringLiteral("INSERT INTO WAIT_TABLE (WAIT_ID, TE_1, TE_2) VALUES (1, ?, ?)"),
                    {cellCode(QStringLiteral("م120"), 120), cellCode(QStringLiteral("م50"), 50)});
        (void)db;
    }
};

TEST(TeacherRenumbering, NumbersCloseUpEverywhere)
{
    GappedSchool s;
    Database& db = s.file.db;
    ASSERT_FALSE(renumberTeachers(db).failed());

    QList<QVariantList> rows;
    ASSERT_FALSE(db.select(QStringLiteral("SELECT TEACHER_NO, TEACHER_NAME FROM TEACHERS ORDER BY TEACHER_NO"), {}, rows).failed());
    ASSERT_EQ(rows.size(), 3);
    // Old numbers map in ascending order: 3 → 1, 7 → 2, 120 → 3.
    EXPECT_EQ(rows[0], (QVariantList{1, QStringLiteral("م3")}));
    EXPECT_EQ(rows[1], (QVariantList{2, QStringLiteral("م7")}));
    EXPECT_EQ(rows[2], (QVariantList{3, QStringLiteral("م120")}));
    // Assignments follow; the deleted teacher's is gone.
    ASSERT_FALSE(db.select(QStringLiteral("SELECT TEACHER_NO FROM TEACHER_COURSE ORDER BY ID"), {}, rows).failed());
    // Rows in ID order were 3, 7, 120, 50; the three mapped rows remain and 50's row is removed.
    EXPECT_EQ(rows, (QList<QVariantList>{{1}, {2}, {3}}));
    for (const QString& t : {QStringLiteral("FASEL_FINAL"), QStringLiteral("FASEL_FINAL_HAND")}) {
        EXPECT_EQ(cell(db, t, QStringLiteral("ID"), 1, 1).toString(), cellCode(QStringLiteral("رياضيات"), 3)) << t.toStdString();
        // The kind part of the code survives renumbering; only the teacher number 7 becomes 2.
        EXPECT_EQ(cell(db, t, QStringLiteral("ID"), 1, 2).toString(), cellCodeOfKind(QStringLiteral("رياضيات"), 2, 2));
        EXPECT_TRUE(cell(db, t, QStringLiteral("ID"), 1, 3).isNull()) << "a cell of a deleted teacher is emptied";
        EXPECT_EQ(cell(db, t, QStringLiteral("ID"), 1, 4).toString(), cellCode(QStringLiteral("نشاط"), -1));
    }
    for (const QString& t : {QStringLiteral("TEACHER_FINAL"), QStringLiteral("TEACHER_FINAL_HAND")}) {
        ASSERT_FALSE(db.select(QStringLiteral("SELECT TEACHER_NO, TEACHER_NAME FROM %1 ORDER BY TEACHER_NO").arg(t), {}, rows).failed());
        EXPECT_EQ(rows, (QList<QVariantList>{{1, QStringLiteral("م3")}, {2, QStringLiteral("م7")}, {3, QStringLiteral("م120")}}));
    }
    EXPECT_EQ(cell(db, QStringLiteral("WAIT_TABLE"), QStringLiteral("WAIT_ID"), 1, 1).toString(), cellCode(QStringLiteral("م120"), 3));
    // A waiting-list cell of the missing teacher is emptied, like the class cell.
    EXPECT_TRUE(cell(db, QStringLiteral("WAIT_TABLE"), QStringLiteral("WAIT_ID"), 1, 2).isNull());

    // The next teacher gets n + 1.
    EXPECT_EQ(s.file.f.teacher(QStringLiteral("جديد")), 4);
}

TEST(TeacherRenumbering, ASecondRunChangesNothing)
{
    GappedSchool s;
    Database& db = s.file.db;
    ASSERT_FALSE(renumberTeachers(db).failed());
    // group_concat over ID order shows both the numbers and their order in one value.
    const QString dump = QStringLiteral("SELECT group_concat(TEACHER_NO) FROM (SELECT TEACHER_NO FROM TEACHER_COURSE ORDER BY ID)");
    const QVariant before = db.scalar(dump);
    // TE_3 is left out because it is NULL after the first run, and in SQL NULL || anything is
    // NULL, which would hide any change.
    const QVariant cellsBefore = db.scalar(QStringLiteral("SELECT TE_1 || TE_2 FROM FASEL_FINAL_HAND"));
    ASSERT_FALSE(renumberTeachers(db).failed());
    EXPECT_EQ(db.scalar(dump), before);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT TE_1 || TE_2 FROM FASEL_FINAL_HAND")), cellsBefore);
    // The highest number stays 3, so no teacher was moved again.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT max(TEACHER_NO) FROM TEACHERS")).toInt(), 3);
}

TEST(TeacherRenumbering, AnOpenScreenKeepsEverything)
{
    GappedSchool s;
    Database screen;
    // A second connection to the same file makes renumbering refuse instead of rewriting data
    // under it.
    ASSERT_FALSE(screen.open(s.file.db.path()).failed());
    EXPECT_EQ(renumberTeachers(s.file.db).number, EngineError::FileInUse);
    // The gapped numbers are still there, so the refusal changed nothing.
    EXPECT_EQ(s.file.db.scalar(QStringLiteral("SELECT group_concat(TEACHER_NO) FROM TEACHERS")).toString(),
              QStringLiteral("3,7,120"));
}

TEST(TeacherRenumbering, NoTeachersIsNoError)
{
    SchoolFile file;
    EXPECT_FALSE(renumberTeachers(file.db).failed());
    EXPECT_EQ(file.db.scalar(QStringLiteral("SELECT count(*) FROM TEACHERS")).toInt(), 0);
}

}  // namespace
