#include <gtest/gtest.h>

#include "common/datafolder.h"
#include "common/screendriver.h"
#include "common/scriptedmessages.h"

namespace {

// The list screens open ready to type the first name: the focus waits in the
// name box, though the list stands first in the tab order.
TEST(SetupScreens, OpenWithTheFocusInTheNameBox)
{
    TestDataFolder folder;
    ScriptedMessages messages;
    const std::pair<const char*, const char*> screens[] = {
        {"YEARS_INSERT", "YEAR_NAME"},
        {"COURSE_INSERT", "COURSE_NAME"},
        {"INSERT_GROUP", "GROUP_NAME"},
        {"TEACHERS", "TEACHER_NAME"},
    };
    for (const auto& [screen, box] : screens) {
        ScreenDriver d(screen);
        EXPECT_EQ(d.screen()->focusWidget(), d.get(box)) << screen;
    }
}

}  // namespace
