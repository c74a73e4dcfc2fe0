/*
 * Drives the course screen against a fresh data folder and checks what reaches the tables.
 * seedCourses writes each course name into COURSE, COURSE_IN_SCHOOL and TEACHER_COURSE, so a
 * rename or a delete must reach all three. The tests edit after OPERATION_1, delete after
 * OPERATION_2 and add by typing a name and saving. They then compare the names read back with
 * namesIn against the expected lists.
 */
#include <QLabel>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "shell/ui/keyedlist.h"

namespace {

// Two courses, each taught in grade 1 and assigned to teacher 1.
void seedCourses(Database& db, const QString& first, const QString& second)
{
    // In a fresh folder the first seeded course is numbered 1, which is the key the tests select
    // with rowOfKey(1).
    run(db, QStringLiteral("INSERT INTO YEARS (YEAR_NAME, YEAR_SHORT_NAME) VALUES ('الأول', '1')"));
    for (const QString& name : {first, second}) {
        run(db, QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {name});
        // COURSE_IN_SCHOOL copies both the number and the name from the COURSE row just inserted,
        // while TEACHER_COURSE below keeps only the name as text.
        run(db, QStringLiteral("INSERT INTO COURSE_IN_SCHOOL (YEAR_NO, COURSE_NO, COURSE_NAME)"
                               " SELECT 1, COURSE_NO, COURSE_NAME FROM COURSE WHERE COURSE_NAME = ?"),
            {name});
        run(db, QStringLiteral("INSERT INTO TEACHER_COURSE (TEACHER_NO, YEAR, FASEL, COURSE) VALUES (1, 1, 1, ?)"), {name});
    }
}

// Returns the first column of each row as a string, in the order the query gives.
QStringList namesIn(Database& db, const QString& sql)
{
    QStringList names;
    for (const QVariantList& row : rowsOf(db, sql))
        names << row[0].toString();
    return names;
}

TEST(CourseInsert, ARenameFollowsIntoTheAssignmentTables)
{
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {{"A", "B"}, {"رياضيات", "علوم \"1\""}, {"قرآن'", "  تربية إسلامية  "}};
    for (const Case& c : cases) {
        TestDataFolder folder;
        Database& db = folder.main();
        seedCourses(db, QString::fromUtf8(c.from), QStringLiteral("ZZ"));
        ScreenDriver d("COURSE_INSERT");
        KeyedList* list = d.get<KeyedList>("COURSE_LIST");
        d.click("OPERATION_1");
        list->selectRow(list->rowOfKey(1));
        EXPECT_EQ(d.text("COURSE_NAME"), QString::fromUtf8(c.from));
        d.type("COURSE_NAME", QString::fromUtf8(c.to));
        d.click("SAVE");

        // The stored name is the trimmed text, so the third case expects no surrounding spaces in
        // the list or in any table.
        const QString renamed = QString::fromUtf8(c.to).trimmed();
        EXPECT_EQ(list->item(list->rowOfKey(1))->text(), renamed);
        const QStringList expected{renamed, QStringLiteral("ZZ")};
        // ZZ must keep its name in every table, which shows the rename touched only course 1;
        // streaming c.from labels which case failed.
        EXPECT_EQ(namesIn(db, QStringLiteral("SELECT COURSE_NAME FROM COURSE ORDER BY COURSE_NO")), expected) << c.from;
        EXPECT_EQ(namesIn(db, QStringLiteral("SELECT COURSE_NAME FROM COURSE_IN_SCHOOL ORDER BY ID")), expected) << c.from;
        EXPECT_EQ(namesIn(db, QStringLiteral("SELECT COURSE FROM TEACHER_COURSE ORDER BY ID")), expected) << c.from;
    }
}

TEST(CourseInsert, ARenameToAnotherCoursesNameChangesNothing)
{
    TestDataFolder folder;
    ScriptedMessages messages;
    Database& db = folder.main();
    seedCourses(db, QStringLiteral("A"), QStringLiteral("B"));
    ScreenDriver d("COURSE_INSERT");
    KeyedList* list = d.get<KeyedList>("COURSE_LIST");
    d.click("OPERATION_1");
    list->selectRow(list->rowOfKey(1));
    d.type("COURSE_NAME", QStringLiteral("B"));
    d.click("SAVE");

    // The collision is reported once, as a question under an alert title, and the list and all
    // three tables keep A and B.
    EXPECT_EQ(messages.questions, QStringList{QStringLiteral("توجد مادة تحت هذا الاسم لايمكن الحفظ")});
    EXPECT_EQ(messages.titles, QStringList{QStringLiteral("رسالة تنبيه")});
    EXPECT_EQ(list->item(list->rowOfKey(1))->text(), QStringLiteral("A"));
    const QStringList unchanged{QStringLiteral("A"), QStringLiteral("B")};
    EXPECT_EQ(namesIn(db, QStringLiteral("SELECT COURSE_NAME FROM COURSE ORDER BY COURSE_NO")), unchanged);
    EXPECT_EQ(namesIn(db, QStringLiteral("SELECT COURSE_NAME FROM COURSE_IN_SCHOOL ORDER BY ID")), unchanged);
    EXPECT_EQ(namesIn(db, QStringLiteral("SELECT COURSE FROM TEACHER_COURSE ORDER BY ID")), unchanged);
}

TEST(CourseInsert, AddingCountsAndDeletingCascades)
{
    TestDataFolder folder;
    ScriptedMessages messages;
    // A single Ok is queued as the scripted answer for a question the screen asks during this
    // test.
    messages.answer({Messages::Ok});
    Database& db = folder.main();
    seedCourses(db, QStringLiteral("A"), QStringLiteral("B"));
    ScreenDriver d("COURSE_INSERT");
    EXPECT_EQ(d.get<QLabel>("C_COUNT")->text(), QStringLiteral("2"));
    // Saving a name that already exists is refused with a shown message, and the count stays at 2.
    d.type("COURSE_NAME", QStringLiteral("A"));
    d.click("SAVE");
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("توجد مادة بهذا الاسم لا يمكن الحفظ")});
    // The padded name is saved trimmed, as C, and the count label rises from 2 to 3.
    d.type("COURSE_NAME", QStringLiteral(" C "));
    d.click("SAVE");
    EXPECT_EQ(d.get<QLabel>("C_COUNT")->text(), QStringLiteral("3"));

    KeyedList* list = d.get<KeyedList>("COURSE_LIST");
    d.click("OPERATION_2");
    list->selectRow(list->rowOfKey(1));
    // Deleting course 1 (A) leaves B and C in COURSE but only B in the other two tables, because C
    // was added through the screen and seedCourses never linked it to a grade or a teacher.
    d.click("SAVE");
    EXPECT_EQ(d.get<QLabel>("C_COUNT")->text(), QStringLiteral("2"));
    EXPECT_EQ(list->rowOfKey(1), -1);
    EXPECT_EQ(namesIn(db, QStringLiteral("SELECT COURSE_NAME FROM COURSE ORDER BY COURSE_NO")),
              (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(namesIn(db, QStringLiteral("SELECT COURSE_NAME FROM COURSE_IN_SCHOOL")), QStringList{QStringLiteral("B")});
    EXPECT_EQ(namesIn(db, QStringLiteral("SELECT COURSE FROM TEACHER_COURSE")), QStringList{QStringLiteral("B")});
}

}  // namespace
