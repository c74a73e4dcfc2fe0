#include <QPushButton>
#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"
#include "shell/ui/lefttorighttext.h"

namespace {

// On the screens that move items between two lists, "<--" sends from the
// list on the right to the list on the left and reads so on screen: the
// right-to-left layout must not mirror the arrows. The print screen picks its
// entries the same way.
TEST(TransferArrows, PointTowardTheListTheyFill)
{
    TestDataFolder folder;
    ScriptedMessages messages;
    const struct {
        const char* screen;
        const char* source;
        const char* target;
    } screens[] = {
        {"PUT_SCHOOL_YEAR", "YEAR_LIST", "SCHOOL_YEAR_LIST"},
        {"CLASS_YEAR_INSERT", "COURSE_LIST", "SCHOOL_COURSE_LIST"},
        {"NASAT_TEACHER_INSERT", "TEACHER_LIST", "NASAT_TEACHER_LIST"},
        {"PRINT_FORM", "TEACHER_CLASS_COMBO", "SELECT_COMBO"},
    };
    for (const auto& s : screens) {
        ScreenDriver d(s.screen);
        d.screen()->show();
        const int sourceX = d.get(s.source)->mapTo(d.screen(), QPoint()).x();
        const int targetX = d.get(s.target)->mapTo(d.screen(), QPoint()).x();
        EXPECT_LT(targetX, sourceX) << s.screen;
        for (const auto& [name, text] : {std::pair{"SEND", "<--"}, std::pair{"RETURN", "-->"}}) {
            auto* button = d.get<QPushButton>(name);
            // Shown as typed: the arrow in a left-to-right isolate.
            EXPECT_EQ(button->text(), leftToRightText(QLatin1String(text))) << s.screen << " " << name;
        }
    }
}

}  // namespace
