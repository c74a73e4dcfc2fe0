/*
 * Checks that a CaptionBox shows its first caption while unticked and its second while ticked,
 * whether set through setChecked or a click, and that a CountGridMode starts ticked, reports
 * adds() from the tick and can take its own two captions.
 */
#include <gtest/gtest.h>

#include "shell/ui/captionbox.h"
#include "shell/ui/countgridmode.h"

namespace {

TEST(CaptionBox, TheCaptionFollowsTheTick)
{
    CaptionBox box(QStringLiteral("بدون"), QStringLiteral(" مع"));
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(box.text(), QStringLiteral("بدون"));
    for (bool ticked : {true, false, true}) {
        box.setChecked(ticked);
        EXPECT_EQ(box.text(), ticked ? QStringLiteral(" مع") : QStringLiteral("بدون")) << ticked;
    }
    // The loop left the box ticked, so one click unticks it and the first caption comes back.
    box.click();
    EXPECT_EQ(box.text(), QStringLiteral("بدون"));
}

TEST(CaptionBox, ACountGridModeStartsTickedAndAdding)
{
    CountGridMode mode;
    EXPECT_TRUE(mode.adds());
    EXPECT_EQ(mode.text(), QStringLiteral("جمع"));
    mode.setChecked(false);
    EXPECT_FALSE(mode.adds());
    EXPECT_EQ(mode.text(), QStringLiteral("طرح"));

    CountGridMode spelled(nullptr, QStringLiteral(" جمع"), QStringLiteral(" طرح"));
    EXPECT_EQ(spelled.text(), QStringLiteral(" جمع"));
}

}  // namespace
