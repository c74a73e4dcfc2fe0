/*
 * Walks a new school through the setup screens in order, each in its own block so one screen's
 * driver is gone before the next opens. Saves come from Enter, F2 or leaving the screen, and no
 * message may be shown along the way. The data file is then read back through a separate Database
 * and compared table by table.
 */
#include <QComboBox>
#include <QSpinBox>
#include <QTableView>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "setup/belltimesmodel.h"
#include "shell/ui/keyedlist.h"

namespace {

// Sends Return to the named box, the key the screens take to save what was typed.
void pressEnter(ScreenDriver& d, const char* box)
{
    d.key(box, Qt::Key_Return);
}

// A school entered from nothing, screen after screen, as a newcomer would.
TEST(Newcomer, EntersASmallSchoolThroughTheSetupScreens)
{
    TestDataFolder folder;
    ScriptedMessages messages;
    {
        ScreenDriver d("LABEL_FORM");
        d.type("SCHOOL_NAME", QStringLiteral("مدرسة الفجر"));
        d.type("SCHOOL_MANEGER_NAME", QStringLiteral("أحمد سالم"));
        d.type("YEAR_NAME", QStringLiteral("الفصل الأول 2024"));
        // Only the periods are changed here; the days stay at the fresh file's 5, as the
        // INITIAL_SCHOOL_VALUE check expects.
        d.get<QSpinBox>("FWMAX_CLASS")->setValue(6);
        d.click("form_1_exit");  // asks, and OK saves
    }
    {
        ScreenDriver d("YEARS_INSERT");
        for (const auto& [name, shortName] : {std::pair{QStringLiteral("الأول المتوسط"), QStringLiteral("1م")},
                                              std::pair{QStringLiteral("الثاني المتوسط"), QStringLiteral("2م")}}) {
            d.type("YEAR_NAME", name);
            d.type("YEAR_SHORT_NAME", shortName);
            // Enter in the short name box saves the grade, so the next pass types the second grade
            // into the same boxes.
            pressEnter(d, "YEAR_SHORT_NAME");
        }
    }
    {
        ScreenDriver d("COURSE_INSERT");
        for (const QString& name : {QStringLiteral("رياضيات"), QStringLiteral("علوم"), QStringLiteral("لغة عربية")}) {
            d.type("COURSE_NAME", name);
            pressEnter(d, "COURSE_NAME");
        }
    }
    {
        ScreenDriver d("INSERT_GROUP");
        for (const QString& name : {QStringLiteral("العلوم"), QStringLiteral("اللغات")}) {
            d.type("GROUP_NAME", name);
            pressEnter(d, "GROUP_NAME");
        }
    }
    {
        ScreenDriver d("TEACHERS");
        auto* groups = d.get<QComboBox>("GROUP_LIST");
        d.type("TEACHER_NAME", QStringLiteral("خالد يوسف"));
        d.type("SHORT_NAME", QStringLiteral("خالد"));
        // The group is picked by its text, which requires the combo box to list the groups saved
        // in the previous block.
        groups->setCurrentIndex(groups->findText(QStringLiteral("العلوم")));
        pressEnter(d, "SHORT_NAME");
        d.type("TEACHER_NAME", QStringLiteral("سعاد محمد"));
        d.type("SHORT_NAME", QStringLiteral("سعاد"));
        // The first teacher is given no TEACHER_ALL and is stored with 24, while the second gets
        // 20 as typed.
        d.type("TEACHER_ALL", QStringLiteral("20"));
        groups->setCurrentIndex(groups->findText(QStringLiteral("اللغات")));
        // F2 in the name box saves the second teacher instead of Enter.
        d.key("TEACHER_NAME", Qt::Key_F2);
    }
    {
        ScreenDriver d("TIME_SETUP_FORM");
        auto* model = static_cast<BellTimesModel*>(d.get<QTableView>("Table1")->model());
        // Row 0 is filled through the model, as a cell edit would, before leaving the screen saves
        // the table.
        model->setData(model->index(0, model->timeColumn()), QStringLiteral("07:30"));
        model->setData(model->index(0, model->descriptionColumn()), QStringLiteral("الحصة الأولى"));
        d.click("form_1_exit");
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join(QLatin1Char('|')).toStdString();

    // A new Database opened on TABLE_D.MDB reads what the screens wrote to the file.
    Database db;
    ASSERT_FALSE(db.open(folder.file(QStringLiteral("TABLE_D.MDB"))).failed());
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT SCHOOL_DESC, SCHOOL_MANEGER, SCHOOL_MAX_DAY, SCHOOL_MAX_CLASS FROM INITIAL_SCHOOL_VALUE")),
              (QList<QVariantList>{{QStringLiteral("مدرسة الفجر"), QStringLiteral("أحمد سالم"), 5, 6}}));
    // Each grade gets 6 periods, the value set on the form, on days 1 to 5, and 0 on day 6, which
    // lies outside the five-day week.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT YEAR_SHORT_NAME, DAY_1, DAY_5, DAY_6 FROM YEARS ORDER BY YEAR_NO")),
              (QList<QVariantList>{{QStringLiteral("1م"), 6, 6, 0}, {QStringLiteral("2م"), 6, 6, 0}}));
    EXPECT_EQ(valueOf(db, QStringLiteral("SELECT count(*) FROM COURSE")).toInt(), 3);
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT TEACHER_GROUP_NAME, TEACHER_ORDER FROM TEACHER_GROUP ORDER BY TEACHER_ORDER")),
              (QList<QVariantList>{{QStringLiteral("العلوم"), 1}, {QStringLiteral("اللغات"), 2}}));
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT T.TEACHER_SHORT_NAME, G.TEACHER_GROUP_NAME, T.TEACHER_ALL_COURSE"
                                        " FROM TEACHERS T JOIN TEACHER_GROUP G USING (TEACHER_GROUP_NO) ORDER BY T.TEACHER_NO")),
              (QList<QVariantList>{{QStringLiteral("خالد"), QStringLiteral("العلوم"), 24},
                                   {QStringLiteral("سعاد"), QStringLiteral("اللغات"), 20}}));
    // The typed time 07:30 comes back with seconds added, as 07:30:00.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT TIME_SET, TIME_DES FROM TIME_SETUP")),
              (QList<QVariantList>{{QStringLiteral("07:30:00"), QStringLiteral("الحصة الأولى")}}));
}

}  // namespace
