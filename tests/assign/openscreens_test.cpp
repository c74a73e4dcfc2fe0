#include <QComboBox>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "assign/ui/courseteacherinsert.h"
#include "assignseed.h"
#include "common/datafolder.h"
#include "common/scriptedmessages.h"
#include "common/shownlists.h"
#include "core/days.h"
#include "core/messages.h"
#include "core/slot.h"
#include "shell/changenotice.h"
#include "shell/ui/keyedlist.h"
#include "shell/ui/yesnotext.h"

namespace {

// A teacher deleted in the teachers screen while the assignment screens
// have him chosen: nothing is stored for him, then he leaves their lists.
TEST(OpenScreens, ATeacherDeletedElsewhereIsGivenNothing)
{
    TestDataFolder folder;
    Database& db = folder.main();
    const int a = seedGrade(db, QStringLiteral("أ"));
    seedCourse(db, a, QStringLiteral("X"), 4);
    seedCourse(db, a, QStringLiteral("نشاط"), 2, true);
    run(db, QStringLiteral("INSERT INTO TEACHER_GROUP VALUES (1, 'علوم', 1)"));
    seedTeacher(db, QStringLiteral("سالم"));
    const int khaled = seedTeacher(db, QStringLiteral("خالد"));
    ScriptedMessages messages;

    ScreenDriver basic("COURSE_TEACHER_INSERT");
    choose(basic.get<QComboBox>("TEACHER_LIST"), QStringLiteral("خالد"));
    ScreenDriver activity("NASAT_TEACHER_INSERT");
    choose(activity.get<QComboBox>("YEAR_LIST"), QStringLiteral("أ"));
    choose(activity.get<QComboBox>("NASAT_LIST"), QStringLiteral("نشاط"));
    auto* activityTeachers = activity.get<KeyedList>("TEACHER_LIST");
    activityTeachers->selectRow(activityTeachers->rowOfKey(khaled));

    ScreenDriver teachers("TEACHERS");
    teachers.click("OPERATION_2");
    auto* list = teachers.get<KeyedList>("TEACHER_LIST");
    list->selectRow(list->rowOfKey(khaled));
    teachers.click("SAVE");
    ASSERT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM TEACHERS")).toInt(), 1);

    // The activity screen still shows him chosen: what it would store is refused.
    activity.click("SEND");
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM TEACHER_COURSE")).toInt(), 0);
    EXPECT_EQ(messages.shown, QStringList{rowGoneText()});

    // Once heard, the basic-course screen no longer offers him.
    ChangeNotice::deliver();
    EXPECT_EQ(itemsOf(basic.get<QComboBox>("TEACHER_LIST")), QStringList{QStringLiteral("سالم")});
    EXPECT_FALSE(KeyedList::selectedKey(basic.get<QComboBox>("TEACHER_LIST")));
    static_cast<CourseTeacherInsert*>(basic.screen())->assignCell(0, AssignmentGrid::FirstCourseColumn);
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM TEACHER_COURSE")).toInt(), 0);
    EXPECT_EQ(basic.get<CountGrid>("REST_GRID")->cellText(0, AssignmentGrid::FirstCourseColumn), QStringLiteral("X"));
    EXPECT_EQ(itemsOf(activityTeachers), QStringList{QStringLiteral("سالم")});
}

// General information raises the week to six days while the course
// conditions are open: the conditions show the sixth day and never bar it
// unasked.
TEST(OpenScreens, CourseConditionsFollowTheSchoolWeek)
{
    TestDataFolder folder;
    Database& db = folder.main();
    const int a = seedGrade(db, QStringLiteral("أ"), 1, 7);
    run(db, QStringLiteral("UPDATE YEARS SET DAY_6 = 7 WHERE YEAR_NO = ?"), {a});
    const int x = seedCourse(db, a, QStringLiteral("X"), 4);
    ScriptedMessages messages;
    ScreenDriver conditions("CLASS_PUT_CHOICE");
    choose(conditions.get<QComboBox>("YEAR_LIST"), QStringLiteral("أ"));
    conditions.get<KeyedList>("SCHOOL_COURSE_LIST")->selectRow(0);
    auto* grid = conditions.get<CountGrid>("REST_GRID");
    ASSERT_EQ(grid->rowCount(), 5);

    ScreenDriver general("LABEL_FORM");
    general.get<QSpinBox>("FWMAX_DAY")->setValue(6);
    general.click("FORM_1_UPDATE");

    // Saved before the change is heard: only the five days shown are written.
    grid->actOn(0, 1);
    conditions.click("FORM_1_UPDATE");
    const auto stored = [&](int slot) {
        return valueOf(db, QStringLiteral("SELECT C_%1 FROM COURSE_IN_SCHOOL WHERE ID = ?").arg(slot), {x}).toInt();
    };
    EXPECT_EQ(stored(slotOf(0, 1)), 0);
    EXPECT_EQ(stored(slotOf(5, 1)), -1);

    ChangeNotice::deliver();
    ASSERT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(columnOf(grid, 0).last(), dayNameOfNumber(6));
    EXPECT_EQ(grid->cellText(5, 1), YesText);
    grid->actOn(5, 2);
    conditions.click("FORM_1_UPDATE");
    EXPECT_EQ(stored(slotOf(5, 1)), -1);
    EXPECT_EQ(stored(slotOf(5, 2)), 0);
    EXPECT_TRUE(messages.questions.isEmpty());
}

// The grades screen adds and deletes grades while the school's grades are
// open: the lists follow, and a grade deleted meanwhile is not moved in.
TEST(OpenScreens, GradesInTheSchoolFollowTheGradesScreen)
{
    TestDataFolder folder;
    Database& db = folder.main();
    const int a = seedGrade(db, QStringLiteral("أ"));
    const int b = seedGrade(db, QStringLiteral("ب"), 1, 7, false);
    ScriptedMessages messages;
    ScreenDriver put("PUT_SCHOOL_YEAR");
    ScreenDriver rest("REST");
    auto* available = put.get<KeyedList>("YEAR_LIST");
    auto* chosen = put.get<KeyedList>("SCHOOL_YEAR_LIST");

    ScreenDriver years("YEARS_INSERT");
    years.click("OPERATION_2");
    auto* yearList = years.get<KeyedList>("YEAR_LIST");
    yearList->selectRow(yearList->rowOfKey(b));
    years.click("SAVE");
    ASSERT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM YEARS")).toInt(), 1);

    available->selectRow(available->rowOfKey(b));   // still listed
    put.click("SEND");
    EXPECT_EQ(messages.shown, QStringList{rowGoneText()});
    EXPECT_EQ(itemsOf(chosen), QStringList{QStringLiteral("أ")});

    ChangeNotice::deliver();
    EXPECT_EQ(itemsOf(available), QStringList{QStringLiteral("أ")});
    years.click("OPERATION_0");
    years.type("YEAR_NAME", QStringLiteral("ج"));
    years.type("YEAR_SHORT_NAME", QStringLiteral("ج"));
    years.click("SAVE");
    ChangeNotice::deliver();
    EXPECT_EQ(itemsOf(available), (QStringList{QStringLiteral("أ"), QStringLiteral("ج")}));

    available->selectRow(1);
    put.click("SEND");
    ChangeNotice::deliver();
    EXPECT_EQ(itemsOf(chosen), (QStringList{QStringLiteral("أ"), QStringLiteral("ج")}));
    EXPECT_EQ(columnOf(rest.get<CountGrid>("REST_GRID"), 0), (QStringList{QStringLiteral("أ"), QStringLiteral("ج")}));
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT IN_SCHOOL FROM YEARS WHERE YEAR_NO = ?"), {a}).toInt(), -1);
}

}  // namespace
