/*
 * Tests the teachers setup screen against a fresh test data folder for each case: what it refuses
 * and with which message, how its number boxes fall back to their defaults, what F2 stores, and
 * how editing and deleting reach TEACHERS, TEACHER_FINAL, TEACHER_COURSE, the manual timetable and
 * the standby duties. Each test writes its database rows first and only then opens the screen
 * through ScreenDriver. ScriptedMessages collects the messages shown and the questions asked, and
 * answers the questions in the order scripted with answer().
 */
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/resultrows.h"
#include "common/schoolfixture.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "shell/ui/keyedlist.h"
#include "core/cellcode.h"
#include "shell/handtables.h"
#include "store/schema.h"

namespace {

// Adds groups 1 and 2 in that order, so combo index 0 is group 1 and index 1 is group 2; the F2
// test picks index 1 and finds 2 stored.
void seedGroups(Database& db)
{
    run(db, QStringLiteral("INSERT INTO TEACHER_GROUP VALUES (1, 'علوم', 1), (2, 'لغات', 2)"));
}

// A groupIndex of -1 leaves no group chosen, which is how the third refusal case leaves out the
// group.
void fillTeacher(ScreenDriver& d, const QString& name, const QString& shortName, int groupIndex)
{
    d.type("TEACHER_NAME", name);
    d.type("SHORT_NAME", shortName);
    d.get<QComboBox>("GROUP_LIST")->setCurrentIndex(groupIndex);
}

// Each case leaves out one required field; a name or short name of only spaces counts as missing.
// The shown list must hold exactly that one message, and TEACHERS must stay empty.
TEST(TeachersForm, ATeacherNeedsANameAShortNameAndAGroup)
{
    struct Case {
        const char* name;
        const char* shortName;
        int group;
        const char* message;
    } cases[] = {
        {" ", "س", 0, "لابد من ادخال الاسم"},
        {"سالم", "  ", 0, "لابد من ادخال الاسم المختصر"},
        {"سالم", "س", -1, "لابد من ادخال اسم المجموعة"},
    };
    for (const Case& c : cases) {
        // A new folder and a new message recorder for each case, so nothing stored or shown by an
        // earlier case is counted again.
        TestDataFolder folder;
        ScriptedMessages messages;
        seedGroups(folder.main());
        ScreenDriver d("TEACHERS");
        fillTeacher(d, QString::fromUtf8(c.name), QString::fromUtf8(c.shortName), c.group);
        d.click("SAVE");
        EXPECT_EQ(messages.shown, QStringList{QString::fromUtf8(c.message)}) << c.message;
        EXPECT_EQ(valueOf(folder.main(), QStringLiteral("SELECT count(*) FROM TEACHERS")).toInt(), 0);
    }
}

// Text that is not a number, or an empty box, goes back to the box's default on leaving (24, 5,
// 3), while any number, 0 included, is kept. One screen serves all cases, so "40" followed by ""
// gives 24: an empty box takes the default, not the value it held before.
TEST(TeachersForm, NumberBoxesGiveTheirDefaultBackForText)
{
    TestDataFolder folder;
    ScreenDriver d("TEACHERS");
    struct Case {
        const char* box;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"TEACHER_ALL", "x", "24"}, {"TEACHER_ALL", "0", "0"},  {"TEACHER_ALL", "40", "40"}, {"TEACHER_ALL", "", "24"},
        {"TEACHER_DAY", "ع", "5"},  {"TEACHER_DAY", "7", "7"},  {"TEACHER_TOGA", "-", "3"},
    };
    for (const Case& c : cases) {
        d.type(c.box, QString::fromUtf8(c.typed));
        // The check runs when the focus leaves the box, so the text is read only after leave().
        d.leave(c.box);
        EXPECT_EQ(d.text(c.box), QString::fromUtf8(c.kept)) << c.box << " " << c.typed;
    }
}

// The stored row shows the name trimmed of its outer spaces, group index 1 stored as group 2, the
// untouched load and together boxes taken at their defaults 24 and 3, and the typed 4.
TEST(TeachersForm, F2AddsWithTheDefaultsAndResetsTheBoxes)
{
    TestDataFolder folder;
    seedGroups(folder.main());
    ScreenDriver d("TEACHERS");
    EXPECT_EQ(d.text("TEACHER_ALL"), QStringLiteral("24"));
    EXPECT_EQ(d.get<QComboBox>("GROUP_LIST")->itemText(0), QStringLiteral("علوم"));
    fillTeacher(d, QStringLiteral(" سالم أحمد "), QStringLiteral("سالم"), 1);
    d.type("TEACHER_DAY", QStringLiteral("4"));
    d.key("TEACHER_NAME", Qt::Key_F2);

    // The expected row follows the order of Schema::teacherEnteredColumns(): name, short name,
    // group, load, per day, together.
    EXPECT_EQ(rowsOf(folder.main(), QStringLiteral("SELECT %1 FROM TEACHERS")
                                        .arg(Schema::teacherEnteredColumns().join(QStringLiteral(", ")))),
              (QList<QVariantList>{{QStringLiteral("سالم أحمد"), QStringLiteral("سالم"), 2, 24, 4, 3}}));
    EXPECT_EQ(d.get<QLabel>("T_COUNT")->text(), QStringLiteral("1"));
    // After an add the boxes are reset: the name is empty, TEACHER_DAY is back at its default 5
    // and no group is selected.
    EXPECT_TRUE(d.text("TEACHER_NAME").isEmpty());
    EXPECT_EQ(d.text("TEACHER_DAY"), QStringLiteral("5"));
    EXPECT_EQ(d.get<QComboBox>("GROUP_LIST")->currentIndex(), -1);
}

TEST(TeachersForm, EditingFollowsIntoTheResultsAndDeletingTakesTheAssignments)
{
    TestDataFolder folder;
    ScriptedMessages messages;
    // One Ok is scripted, for the delete question; the rename and the refused rename ask nothing,
    // as the single question checked after the delete confirms.
    messages.answer({Messages::Ok});
    Database& db = folder.main();
    seedGroups(db);
    // The two inserts get teacher numbers 1 and 2, which the assignments, the TEACHER_FINAL copy
    // and rowOfKey(1) rely on.
    run(db, QStringLiteral("INSERT INTO TEACHERS (TEACHER_NAME, TEACHER_SHORT_NAME, TEACHER_GROUP_NO) VALUES ('سالم', 'س', 1)"));
    run(db, QStringLiteral("INSERT INTO TEACHERS (TEACHER_NAME, TEACHER_SHORT_NAME, TEACHER_GROUP_NO) VALUES ('خالد', 'خ', 1)"));
    run(db, QStringLiteral("INSERT INTO TEACHER_FINAL (TEACHER_NO, TEACHER_NAME, TEACHER_SHORT_NAME, TEACHER_GROUP_NO)"
                           " SELECT TEACHER_NO, TEACHER_NAME, TEACHER_SHORT_NAME, TEACHER_GROUP_NO FROM TEACHERS"));
    run(db, QStringLiteral("INSERT INTO YEARS (YEAR_NAME, YEAR_SHORT_NAME) VALUES ('الأول', '1')"));
    run(db, QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES ('علوم')"));
    run(db, QStringLiteral("INSERT INTO TEACHER_COURSE (TEACHER_NO, YEAR, FASEL, COURSE) VALUES (1, 1, 1, 'علوم'), (2, 1, 2, 'علوم')"));

    ScreenDriver d("TEACHERS");
    KeyedList* list = d.get<KeyedList>("TEACHER_LIST");
    d.click("OPERATION_1");
    // The teacher is picked by his number, not by his position in the list.
    list->selectRow(list->rowOfKey(1));
    EXPECT_EQ(d.text("TEACHER_NAME"), QStringLiteral("سالم"));
    EXPECT_EQ(d.get<QComboBox>("GROUP_LIST")->currentText(), QStringLiteral("علوم"));
    d.type("TEACHER_NAME", QStringLiteral("سالم علي"));
    d.type("TEACHER_ALL", QStringLiteral("18"));
    d.get<QComboBox>("GROUP_LIST")->setCurrentIndex(1);
    d.click("SAVE");
    // The list row is renamed at once and both TEACHERS and TEACHER_FINAL carry the new name,
    // group 2 and load 18.
    EXPECT_EQ(list->item(list->rowOfKey(1))->text(), QStringLiteral("سالم علي"));
    const QString fields = QStringLiteral("SELECT TEACHER_NAME, TEACHER_GROUP_NO, TEACHER_ALL_COURSE FROM %1 WHERE TEACHER_NO = 1");
    const QList<QVariantList> edited{{QStringLiteral("سالم علي"), 2, 18}};
    EXPECT_EQ(rowsOf(db, fields.arg(QLatin1String("TEACHERS"))), edited);
    EXPECT_EQ(rowsOf(db, fields.arg(QLatin1String("TEACHER_FINAL"))), edited);

    // Only the name changes; the short name stays "س", unlike the other teacher's "خ", so the
    // refusal rests on the name alone.
    d.type("TEACHER_NAME", QStringLiteral("خالد"));
    d.click("SAVE");
    // The shown list holds only this message, so the accepted edit before it showed nothing.
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("هذا التعديل مرفوض لأن هناك مدرس له نفس المعلومات")});

    d.click("OPERATION_2");
    list->selectRow(list->rowOfKey(1));
    d.click("SAVE");
    EXPECT_EQ(messages.questions, QStringList{QStringLiteral("عندالغاء مدرس فسيتم الغاء جميع مواده المتعلقة به ")});
    // The delete takes his row and his assignment, but TEACHER_FINAL still holds both teachers.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT TEACHER_NO FROM TEACHERS")), (QList<QVariantList>{{2}}));
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT TEACHER_NO FROM TEACHER_COURSE")), (QList<QVariantList>{{2}}));
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM TEACHER_FINAL")).toInt(), 2);
    EXPECT_EQ(d.get<QLabel>("T_COUNT")->text(), QStringLiteral("1"));
    // After a delete the number boxes are left empty, unlike after an add, where they are refilled
    // with their defaults.
    EXPECT_TRUE(d.text("TEACHER_ALL").isEmpty());
}

// Deleting a teacher asks first; on OK everything that names him goes with
// him in one transaction: his assignments, his row and lessons in the manual
// timetable, his standby duties. The results keep his row until the next
// construction; the other teacher keeps all of his.
TEST(TeachersForm, DeletingATeacherTakesEverythingThatNamesHim)
{
    SchoolFile s;
    Database& db = s.db;
    seedGroups(db);
    const int grade = s.f.grade(QStringLiteral("الأول"), 2, 7);
    s.f.course(grade, QStringLiteral("علوم"), 4);
    const int salem = s.f.teacher(QStringLiteral("سالم"));
    const int khaled = s.f.teacher(QStringLiteral("خالد"));
    s.f.assign(salem, grade, 1, QStringLiteral("علوم"));
    s.f.assign(khaled, grade, 2, QStringLiteral("علوم"));
    // The manual timetable has to exist before lessons go into it; the assertion stops the test if
    // creating it failed.
    ASSERT_FALSE(HandTables::newEmptyHandTable(db).failed());
    s.f.handLesson(grade, 1, 1, salem, QStringLiteral("علوم"), 3);
    s.f.handLesson(grade, 2, 2, khaled, QStringLiteral("علوم"), 3);
    ResultRows rows(db);
    // Only Salem gets a TEACHER_FINAL row, which is the single row counted below; roster row 1
    // holds Salem's cell code in column 4 and Khaled's in column 5, the two duties counted in TE_4
    // and TE_5.
    rows.teacher(salem, QStringLiteral("سالم"), QStringLiteral("سالم"));
    rows.roster(1);
    rows.rosterCell(1, 4, cellCode(QStringLiteral("سالم"), salem));
    rows.rosterCell(1, 5, cellCode(QStringLiteral("خالد"), khaled));
    // Who is left in TEACHERS, TEACHER_COURSE and TEACHER_FINAL_HAND, the manual
    // lessons and duties left, the rows of TEACHER_FINAL.
    const auto left = [&db] {
        // Gives a table's teacher numbers sorted and joined by commas, e.g. "1,2" while both
        // teachers are there and "2" after Salem, number 1, is gone.
        const QString numbers = QStringLiteral("(SELECT group_concat(TEACHER_NO) FROM"
                                               " (SELECT TEACHER_NO FROM %1 ORDER BY 1))");
        // count() of a column counts only non-null cells, so a lesson or duty whose teacher cell
        // is emptied drops out of the counts as well as a removed row does.
        return rowsOf(db, QStringLiteral("SELECT %1, %2, %3, (SELECT count(TE_3) FROM FASEL_FINAL_HAND),"
                                         " (SELECT count(TE_4) + count(TE_5) FROM WAIT_TABLE),"
                                         " (SELECT count(*) FROM TEACHER_FINAL)")
                              .arg(numbers.arg(QLatin1String("TEACHERS")), numbers.arg(QLatin1String("TEACHER_COURSE")),
                                   numbers.arg(QLatin1String("TEACHER_FINAL_HAND"))));
    };
    const QList<QVariantList> before = left();
    const QString both = QStringLiteral("1,2");
    ASSERT_EQ(before, (QList<QVariantList>{{both, both, both, 2, 2, 1}}));

    ScriptedMessages messages;
    // The first SAVE gets Cancel and must change nothing; the second gets Ok and carries out the
    // delete.
    messages.answer({Messages::Cancel, Messages::Ok});
    ScreenDriver d("TEACHERS");
    d.click("OPERATION_2");
    KeyedList* list = d.get<KeyedList>("TEACHER_LIST");
    list->selectRow(list->rowOfKey(salem));
    d.click("SAVE");   // Cancel: nothing goes
    EXPECT_EQ(left(), before);
    d.click("SAVE");
    EXPECT_EQ(messages.questions.size(), 2);
    // Only teacher 2 is left in the three tables, one manual lesson and one duty remain, and
    // Salem's TEACHER_FINAL row is still there.
    EXPECT_EQ(left(), (QList<QVariantList>{{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2"), 1, 1, 1}}));
    EXPECT_TRUE(messages.shown.isEmpty());
}

}  // namespace
