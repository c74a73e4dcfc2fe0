#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "setupsteps.h"

namespace {

// A school entered from nothing, screen after screen, as a newcomer would.
TEST(Newcomer, EntersASmallSchoolThroughTheSetupScreens)
{
    School school;
    school.days = 5;
    school.periods = 6;
    school.texts.schoolName = QStringLiteral("مدرسة الفجر");
    school.texts.principal = QStringLiteral("أحمد سالم");
    school.texts.yearName = QStringLiteral("الفصل الأول 2024");
    for (const auto& [name, shortName] : {std::pair{QStringLiteral("الأول المتوسط"), QStringLiteral("1م")},
                                          std::pair{QStringLiteral("الثاني المتوسط"), QStringLiteral("2م")}}) {
        SchoolGrade g;
        g.name = name;
        g.shortName = shortName;
        g.dayPeriods = {6, 6, 6, 6, 6, 0};
        school.grades << g;
    }
    school.courses = {QStringLiteral("رياضيات"), QStringLiteral("علوم"), QStringLiteral("لغة عربية")};
    school.groups = {QStringLiteral("العلوم"), QStringLiteral("اللغات")};
    school.teachers << SchoolTeacher{QStringLiteral("خالد يوسف"), QStringLiteral("خالد"), 0, 24}
                    << SchoolTeacher{QStringLiteral("سعاد محمد"), QStringLiteral("سعاد"), 1, 20};
    school.bells << BellTime{QStringLiteral("07:30:00"), QStringLiteral("الحصة الأولى")};

    TestDataFolder folder;
    ScriptedMessages messages;
    enterSchoolSetup(school);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char('|')).toStdString();

    Database db;
    ASSERT_FALSE(db.open(folder.file(QStringLiteral("TABLE_D.MDB"))).failed());
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT SCHOOL_DESC, SCHOOL_MANEGER, SCHOOL_MAX_DAY, SCHOOL_MAX_CLASS FROM INITIAL_SCHOOL_VALUE")),
              (QList<QVariantList>{{QStringLiteral("مدرسة الفجر"), QStringLiteral("أحمد سالم"), 5, 6}}));
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT YEAR_SHORT_NAME, DAY_1, DAY_5, DAY_6 FROM YEARS ORDER BY YEAR_NO")),
              (QList<QVariantList>{{QStringLiteral("1م"), 6, 6, 0}, {QStringLiteral("2م"), 6, 6, 0}}));
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM COURSE")).toInt(), 3);
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT TEACHER_GROUP_NAME, TEACHER_ORDER FROM TEACHER_GROUP ORDER BY TEACHER_ORDER")),
              (QList<QVariantList>{{QStringLiteral("العلوم"), 1}, {QStringLiteral("اللغات"), 2}}));
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT T.TEACHER_SHORT_NAME, G.TEACHER_GROUP_NAME, T.TEACHER_ALL_COURSE"
                                        " FROM TEACHERS T JOIN TEACHER_GROUP G USING (TEACHER_GROUP_NO) ORDER BY T.TEACHER_NO")),
              (QList<QVariantList>{{QStringLiteral("خالد"), QStringLiteral("العلوم"), 24},
                                   {QStringLiteral("سعاد"), QStringLiteral("اللغات"), 20}}));
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT TIME_SET, TIME_DES FROM TIME_SETUP")),
              (QList<QVariantList>{{QStringLiteral("07:30:00"), QStringLiteral("الحصة الأولى")}}));
}

}  // namespace
