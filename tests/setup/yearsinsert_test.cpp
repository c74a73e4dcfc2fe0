/*
 * Tests the grades screen. A new grade takes the school's periods for each of its days and 0 for
 * the rest, a period box holds to the school's maximum when it loses the focus, and refusals name
 * the clash. Editing loads a grade and renames it, and deleting is blocked while results exist for
 * the grade. School values are set through programValues() before the screen is opened, and
 * DAY_COUNT_n boxes count from 0 while the DAY_n columns count from 1.
 */
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "shell/ui/keyedlist.h"
#include "store/programvalues.h"

namespace {

// SAVE acts in whatever mode the screen is in, so after OPERATION_1 this call edits the selected
// grade rather than adding one.
void addGrade(ScreenDriver& d, const QString& name, const QString& shortName)
{
    d.type("YEAR_NAME", name);
    d.type("YEAR_SHORT_NAME", shortName);
    d.click("SAVE");
}

TEST(YearsInsert, ANewGradeGetsThePeriodsOfTheSchoolsDays)
{
    TestDataFolder folder;
    programValues().schoolMaxDay = 5;
    programValues().schoolMaxClass = 7;
    ScreenDriver d("YEARS_INSERT");
    // With five school days the sixth box, DAY_COUNT_5, is hidden.
    EXPECT_TRUE(d.get("DAY_COUNT_5")->isHidden());
    addGrade(d, QStringLiteral("  الأول الابتدائي "), QStringLiteral("1ب"));

    const QList<QVariantList> rows = rowsOf(
        folder.main(), QStringLiteral("SELECT YEAR_NAME, YEAR_SHORT_NAME, DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6 FROM YEARS"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("الأول الابتدائي"));
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("1ب"));
    // Columns 2 to 7 are DAY_1 to DAY_6: the five school days get the maximum of 7 periods and
    // DAY_6 gets 0.
    for (int day = 0; day < 6; ++day)
        EXPECT_EQ(rows[0][2 + day].toInt(), day < 5 ? 7 : 0) << day;
    EXPECT_EQ(d.get<KeyedList>("YEAR_LIST")->count(), 1);
    EXPECT_TRUE(d.text("YEAR_NAME").isEmpty());
    // After a save the name box is emptied, but the short name is left as typed.
    EXPECT_EQ(d.text("YEAR_SHORT_NAME"), QStringLiteral("1ب"));
}

TEST(YearsInsert, APeriodBoxTakesTheRuleWhenItLosesTheFocus)
{
    TestDataFolder folder;
    programValues().schoolMaxClass = 7;
    ScreenDriver d("YEARS_INSERT");
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {{"9", "7"}, {"x", "7"}, {"0", "0"}, {"-1", "7"}, {"5", "5"}, {"", "7"}};
    for (const Case& c : cases) {
        d.type("DAY_COUNT_2", QString::fromLatin1(c.typed));
        d.leave("DAY_COUNT_2");
        EXPECT_EQ(d.text("DAY_COUNT_2"), QString::fromLatin1(c.kept)) << c.typed;
    }
}

// Each case first adds grades "الأول"/"1" and "الثاني"/"2", and the table must be left exactly as
// they made it. A blank name is refused silently, while a missing short name and a name or short
// name already used get messages. Editing the first grade to take the second's short name gets a
// message of its own.
TEST(YearsInsert, RefusalsAndDuplicatesSayWhy)
{
    struct Case {
        int operation;
        const char* name;
        const char* shortName;
        const char* message;  // nullptr: nothing shown
    } cases[] = {
        {0, "  ", "ث", nullptr},
        {0, "الثالث", " ", "لابد من ادخال الاسم المختصر للمرحلة"},
        {0, "الأول", "ث", "توجد مرحلة أو اختصار بهذا الاسم لا يمكن الحفظ"},
        {0, "الثالث", "2", "توجد مرحلة أو اختصار بهذا الاسم لا يمكن الحفظ"},
        {1, "الأول", "2", "يوجد اختصار تحت هذا الاسم لايمكن الحفظ"},
    };
    for (const Case& c : cases) {
        TestDataFolder folder;
        ScriptedMessages messages;
        ScreenDriver d("YEARS_INSERT");
        addGrade(d, QStringLiteral("الأول"), QStringLiteral("1"));
        addGrade(d, QStringLiteral("الثاني"), QStringLiteral("2"));
        if (c.operation == 1) {
            // Here the row is selected before OPERATION_1 is pressed; the editing test below does
            // it the other way round.
            d.get<KeyedList>("YEAR_LIST")->selectRow(0);
            d.click("OPERATION_1");
        }
        addGrade(d, QString::fromUtf8(c.name), QString::fromUtf8(c.shortName));
        EXPECT_EQ(messages.shown, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{}) << c.name;
        EXPECT_EQ(rowsOf(folder.main(), QStringLiteral("SELECT YEAR_NAME, YEAR_SHORT_NAME FROM YEARS ORDER BY YEAR_NO")),
                  (QList<QVariantList>{{QStringLiteral("الأول"), QStringLiteral("1")},
                                       {QStringLiteral("الثاني"), QStringLiteral("2")}}))
            << c.name;
    }
}

TEST(YearsInsert, EditingShowsTheGradeAndRenamesItInTheList)
{
    TestDataFolder folder;
    ScreenDriver d("YEARS_INSERT");
    addGrade(d, QStringLiteral("الأول"), QStringLiteral("1"));
    // DAY_3 is set outside the screen, to show that editing loads it into DAY_COUNT_2 and keeps it
    // when saving.
    run(folder.main(), QStringLiteral("UPDATE YEARS SET DAY_3 = 4"));
    d.click("OPERATION_1");
    d.get<KeyedList>("YEAR_LIST")->selectRow(0);
    EXPECT_EQ(d.text("YEAR_NAME"), QStringLiteral("الأول"));
    EXPECT_EQ(d.text("DAY_COUNT_2"), QStringLiteral("4"));
    d.type("YEAR_NAME", QStringLiteral("الأول المتوسط"));
    // DAY_COUNT_0 is stored as DAY_1.
    d.type("DAY_COUNT_0", QStringLiteral("6"));
    d.click("SAVE");
    EXPECT_EQ(d.get<KeyedList>("YEAR_LIST")->item(0)->text(), QStringLiteral("الأول المتوسط"));
    EXPECT_EQ(rowsOf(folder.main(), QStringLiteral("SELECT YEAR_NAME, DAY_1, DAY_3 FROM YEARS")),
              (QList<QVariantList>{{QStringLiteral("الأول المتوسط"), 6, 4}}));
}

TEST(YearsInsert, DeletingIsRefusedWhileTheGradeHasResults)
{
    // The grade has a course in the school and a teacher assignment; only the case with a
    // FASEL_FINAL row has results. The delete question is asked in both cases, before results are
    // checked.
    for (const bool hasResults : {true, false}) {
        TestDataFolder folder;
        ScriptedMessages messages;
        messages.answer({Messages::Ok});
        ScreenDriver d("YEARS_INSERT");
        addGrade(d, QStringLiteral("الأول"), QStringLiteral("1"));
        Database& db = folder.main();
        run(db, QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES ('علوم')"));
        run(db, QStringLiteral("INSERT INTO COURSE_IN_SCHOOL (YEAR_NO, COURSE_NO, COURSE_NAME) VALUES (1, 1, 'علوم')"));
        run(db, QStringLiteral("INSERT INTO TEACHER_COURSE (TEACHER_NO, YEAR, FASEL, COURSE) VALUES (1, 1, 1, 'علوم')"));
        if (hasResults)
            run(db, QStringLiteral("INSERT INTO FASEL_FINAL (ID, YEAR_NO, FASEL_NO) VALUES (1, 1, 1)"));

        d.click("OPERATION_2");
        d.get<KeyedList>("YEAR_LIST")->selectRow(0);
        d.click("SAVE");
        EXPECT_EQ(messages.questions, QStringList{QStringLiteral("عندالغاء مرحلة فسيتم الغاء جميع البنود المتعلقة بها ")});
        EXPECT_EQ(messages.shown,
                  hasResults ? QStringList{QStringLiteral("المرحلة المذكورة لها بيانات ونتائج يرجى حذف النتائج أولا")}
                             : QStringList{});
        // A refused delete keeps the grade, its course and the assignment; a delete carried out
        // removes all three and empties the list.
        const int kept = hasResults ? 1 : 0;
        for (const char* table : {"YEARS", "COURSE_IN_SCHOOL", "TEACHER_COURSE"})
            EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt(), kept)
                << table << " " << hasResults;
        EXPECT_EQ(d.get<KeyedList>("YEAR_LIST")->count(), kept);
        // Only when the delete went through must the list be left with no selection.
        EXPECT_FALSE(d.get<KeyedList>("YEAR_LIST")->hasSelection() && !hasResults);
    }
}

}  // namespace
