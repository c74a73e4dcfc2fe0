/*
 * Tests the general information form. Values typed into a spin box are clamped and mirrored in a
 * label, and FORM_1_UPDATE stores them in INITIAL_SCHOOL_VALUE. Leaving through form_1_exit asks a
 * question only when text was typed. A saved first day and week length show up in the grade screen
 * opened afterwards.
 */
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "store/programvalues.h"

namespace {

// Types into the spin box's own line edit, so the value passes through the box's text editing and
// clamping as keystrokes would, rather than through setValue.
void typeInSpinBox(QSpinBox* box, const QString& text)
{
    ScreenDriver::typeInto(box->findChild<QLineEdit*>(), text);
}

TEST(LabelForm, WeekBoxesAreClampedAndTheLabelIsWhatIsSaved)
{
    struct Case {
        const char* box;
        const char* label;
        const char* typed;
        int shown;
    } cases[] = {
        {"FWMAX_DAY", "MAX_DAY", "8", 6},      {"FWMAX_DAY", "MAX_DAY", "0", 1},   {"FWMAX_DAY", "MAX_DAY", "-2", 1},
        {"FWMAX_DAY", "MAX_DAY", "4", 4},      {"FWMAX_CLASS", "MAX_CLASS", "0", 1}, {"FWMAX_CLASS", "MAX_CLASS", "11", 10},
        {"FWMAX_CLASS", "MAX_CLASS", "9", 9},
    };
    // FWMAX_DAY is clamped to 1..6 (8 gives 6; 0 and -2 give 1) and FWMAX_CLASS to 1..10 (0 gives
    // 1, 11 gives 10); in-range values stay as typed.
    for (const Case& c : cases) {
        TestDataFolder folder;
        ScreenDriver d("LABEL_FORM");
        typeInSpinBox(d.get<QSpinBox>(c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(d.get<QSpinBox>(c.box)->value(), c.shown) << c.box << " " << c.typed;
        EXPECT_EQ(d.get<QLabel>(c.label)->text(), QString::number(c.shown)) << c.box << " " << c.typed;
        d.click("FORM_1_UPDATE");
        // Each box is stored in its own column, and the test picks it by the box name.
        const QString column = QString::fromLatin1(c.box) == QLatin1String("FWMAX_DAY") ? QStringLiteral("SCHOOL_MAX_DAY")
                                                                                      : QStringLiteral("SCHOOL_MAX_CLASS");
        EXPECT_EQ(valueOf(folder.main(), QStringLiteral("SELECT %1 FROM INITIAL_SCHOOL_VALUE").arg(column)).toInt(), c.shown);
    }
}

TEST(LabelForm, LeavingAsksOnlyAfterTextWasTyped)
{
    struct Case {
        bool typeText;
        int answer;
        bool saved;
    } cases[] = {{false, Messages::Ok, false}, {true, Messages::Cancel, false}, {true, Messages::Ok, true}};
    // Typing in the spin box alone asks nothing and saves nothing. With a typed name, Cancel
    // leaves the fresh row's empty name and 5 days, while Ok saves both the name and the 3.
    for (const Case& c : cases) {
        TestDataFolder folder;
        ScriptedMessages answers;
        answers.answer({c.answer});
        ScreenDriver d("LABEL_FORM");
        typeInSpinBox(d.get<QSpinBox>("FWMAX_DAY"), QStringLiteral("3"));
        if (c.typeText)
            d.type("SCHOOL_NAME", QStringLiteral("مدرسة النور"));
        d.click("form_1_exit");
        EXPECT_EQ(answers.questions.size(), c.typeText ? 1 : 0);
        const QList<QVariantList> row =
            rowsOf(folder.main(), QStringLiteral("SELECT SCHOOL_DESC, SCHOOL_MAX_DAY FROM INITIAL_SCHOOL_VALUE"));
        // Comparing with QString() lets either a null or an empty stored name pass.
        EXPECT_EQ(row[0][0].toString(), c.saved ? QStringLiteral("مدرسة النور") : QString()) << c.typeText << c.answer;
        EXPECT_EQ(row[0][1].toInt(), c.saved ? 3 : 5) << c.typeText << c.answer;
    }
}

TEST(LabelForm, ScreensOpenedAfterASaveSeeTheNewWeek)
{
    TestDataFolder folder;
    {
        ScreenDriver d("LABEL_FORM");
        // The first day and the six-day week are saved together by one FORM_1_UPDATE.
        d.get<QComboBox>("Combo_FirstDayInWeek")->setCurrentText(QStringLiteral("السبت"));
        typeInSpinBox(d.get<QSpinBox>("FWMAX_DAY"), QStringLiteral("6"));
        d.type("COUNTRY", QStringLiteral("الكويت"));
        d.click("FORM_1_UPDATE");
        EXPECT_EQ(valueOf(folder.main(), QStringLiteral("SELECT StartDayName FROM INITIAL_SCHOOL_VALUE")).toString(),
                  QStringLiteral("السبت"));
        EXPECT_EQ(programValues().l1, QStringLiteral("الكويت"));
    }
    // The grade screen, opened after the form's driver is gone, starts its day labels at the saved
    // first day. Its sixth day count is visible because a six-day week was saved.
    ScreenDriver grades("YEARS_INSERT");
    EXPECT_EQ(grades.get<QLabel>("DAY_NAME_0")->text(), QStringLiteral("السبت"));
    EXPECT_EQ(grades.get<QLabel>("DAY_NAME_5")->text(), QStringLiteral("الخميس"));
    EXPECT_FALSE(grades.get("DAY_COUNT_5")->isHidden());
}

}  // namespace
