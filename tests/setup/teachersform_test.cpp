#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "shell/ui/keyedlist.h"
#include "store/schema.h"

namespace {

void seedGroups(Database& db)
{
    run(db, QStringLiteral("INSERT INTO TEACHER_GROUP VALUES (1, 'علوم', 1), (2, 'لغات', 2)"));
}

void fillTeacher(ScreenDriver& d, const QString& name, const QString& shortName, int groupIndex)
{
    d.type("TEACHER_NAME", name);
    d.type("SHORT_NAME", shortName);
    d.get<QComboBox>("GROUP_LIST")->setCurrentIndex(groupIndex);
}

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
        d.leave(c.box);
        EXPECT_EQ(d.text(c.box), QString::fromUtf8(c.kept)) << c.box << " " << c.typed;
    }
}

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

    EXPECT_EQ(rowsOf(folder.main(), QStringLiteral("SELECT %1 FROM TEACHERS")
                                        .arg(Schema::teacherEnteredColumns().join(QStringLiteral(", ")))),
              (QList<QVariantList>{{QStringLiteral("سالم أحمد"), QStringLiteral("سالم"), 2, 24, 4, 3}}));
    EXPECT_EQ(d.get<QLabel>("T_COUNT")->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.text("TEACHER_NAME").isEmpty());
    EXPECT_EQ(d.text("TEACHER_DAY"), QStringLiteral("5"));
    EXPECT_EQ(d.get<QComboBox>("GROUP_LIST")->currentIndex(), -1);
}

TEST(TeachersForm, EditingFollowsIntoTheResultsAndDeletingTakesTheAssignments)
{
    TestDataFolder folder;
    ScriptedMessages messages;
    messages.answer({Messages::Ok});
    Database& db = folder.main();
    seedGroups(db);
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
    list->selectRow(list->rowOfKey(1));
    EXPECT_EQ(d.text("TEACHER_NAME"), QStringLiteral("سالم"));
    EXPECT_EQ(d.get<QComboBox>("GROUP_LIST")->currentText(), QStringLiteral("علوم"));
    d.type("TEACHER_NAME", QStringLiteral("سالم علي"));
    d.type("TEACHER_ALL", QStringLiteral("18"));
    d.get<QComboBox>("GROUP_LIST")->setCurrentIndex(1);
    d.click("SAVE");
    EXPECT_EQ(list->item(list->rowOfKey(1))->text(), QStringLiteral("سالم علي"));
    const QString fields = QStringLiteral("SELECT TEACHER_NAME, TEACHER_GROUP_NO, TEACHER_ALL_COURSE FROM %1 WHERE TEACHER_NO = 1");
    const QList<QVariantList> edited{{QStringLiteral("سالم علي"), 2, 18}};
    EXPECT_EQ(rowsOf(db, fields.arg(QLatin1String("TEACHERS"))), edited);
    EXPECT_EQ(rowsOf(db, fields.arg(QLatin1String("TEACHER_FINAL"))), edited);

    d.type("TEACHER_NAME", QStringLiteral("خالد"));
    d.click("SAVE");
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("هذا التعديل مرفوض لأن هناك مدرس له نفس المعلومات")});

    d.click("OPERATION_2");
    list->selectRow(list->rowOfKey(1));
    d.click("SAVE");
    EXPECT_EQ(messages.questions, QStringList{QStringLiteral("عندالغاء مدرس فسيتم الغاء جميع مواده المتعلقة به ")});
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT TEACHER_NO FROM TEACHERS")), (QList<QVariantList>{{2}}));
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT TEACHER_NO FROM TEACHER_COURSE")), (QList<QVariantList>{{2}}));
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM TEACHER_FINAL")).toInt(), 2);
    EXPECT_EQ(d.get<QLabel>("T_COUNT")->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.text("TEACHER_ALL").isEmpty());
}

}  // namespace
