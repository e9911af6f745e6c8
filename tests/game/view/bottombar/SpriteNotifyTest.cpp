/*
 * Checks the notification badge through its public calls. A count badge has a stored number, a
 * label and a visibility, and the tests read these separately after a call because some calls
 * change just one of them. The generic badge is compared with a count badge through the children
 * of both, the picture first and the label second. The fixture sets up a StageWorld before a badge
 * is built.
 */
#include "view/bottombar/SpriteNotify.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "view/support/StageWorld.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace {

class SpriteNotifyTest : public ::testing::Test {
protected:
    // Outlives the badges, which are locals of the test bodies and so are destroyed before the
    // fixture's members.
    StageWorld world;
};

std::string textOf(const SpriteNotify& badge) { return badge.labelNotify()->text(); }

TEST_F(SpriteNotifyTest, CountBadgeShowsItsNumberAndHidesAtZero) {
    SpriteNotify empty(0);
    EXPECT_FALSE(empty.visible());
    SpriteNotify three(3);
    EXPECT_TRUE(three.visible());
    EXPECT_EQ(textOf(three), "3");
    EXPECT_FALSE(three.touchable()) << "a tap on the badge belongs to its button";
}

TEST_F(SpriteNotifyTest, CountOperationsMoveTextCountAndVisibilityAsTheirCallersExpect) {
    SpriteNotify badge(0);
    badge.setLabel(5);
    EXPECT_EQ(textOf(badge), "5");
    EXPECT_FALSE(badge.visible()) << "setLabel leaves a hidden badge hidden";
    EXPECT_EQ(badge.cNotify(), 0);

    badge.addNotify();
    EXPECT_EQ(badge.cNotify(), 1);
    EXPECT_EQ(textOf(badge), "1");
    EXPECT_TRUE(badge.visible());

    // Two removals take the count from 1 through 0 to -1: it is not clamped, and below zero the
    // badge stays hidden.
    badge.removeNotify();
    badge.removeNotify();
    EXPECT_EQ(badge.cNotify(), -1);
    EXPECT_EQ(textOf(badge), "-1");
    EXPECT_FALSE(badge.visible());

    badge.setCNotify(7);
    EXPECT_EQ(badge.cNotify(), 7);
    EXPECT_EQ(textOf(badge), "-1") << "setCNotify only stores";
    EXPECT_FALSE(badge.visible());

    // Adding on top of the stored 7 leaves a count well above zero for removeAllNotify to clear.
    badge.addNotify();
    badge.removeAllNotify();
    EXPECT_EQ(badge.cNotify(), 0);
    EXPECT_EQ(textOf(badge), "0");
    EXPECT_FALSE(badge.visible());
}

TEST_F(SpriteNotifyTest, TheNotificationManagerDrivesTheBadge) {
    SpriteNotify badge(0);
    NotifyBadge& driven = badge;
    driven.setNumber(4);
    driven.setVisible(true);
    EXPECT_EQ(textOf(badge), "4");
    EXPECT_TRUE(badge.visible());
    driven.removeAllNotify();
    EXPECT_FALSE(badge.visible());
}

TEST_F(SpriteNotifyTest, EveryBadgeOfEitherFormSharesOnePicture) {
    auto generic = SpriteNotify::buildSpriteGeneric();
    SpriteNotify count(2);
    auto* imageGeneric = dynamic_cast<plat::Image*>(generic->getChildAt(0).get());
    auto* imageCount = dynamic_cast<plat::Image*>(count.getChildAt(0).get());
    ASSERT_NE(imageGeneric, nullptr);
    ASSERT_NE(imageCount, nullptr);
    // Compares addresses, so an equal copy of the picture would fail.
    EXPECT_EQ(imageGeneric->texture().get(), imageCount->texture().get());
    EXPECT_EQ(imageCount->texture().get(), SpriteNotify::textureBg().get());
    EXPECT_TRUE(generic->visible());
    EXPECT_FALSE(generic->touchable());
    auto* label = dynamic_cast<plat::TextField*>(generic->getChildAt(1).get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "!");
}

TEST_F(SpriteNotifyTest, ALongNumberShrinksInsteadOfOverflowing) {
    SpriteNotify badge(1);
    const double sizeShort = badge.labelNotify()->fontSizeUsed();
    badge.setLabel(123456789);
    EXPECT_LT(badge.labelNotify()->fontSizeUsed(), sizeShort);
    // The label may fill four fifths of the picture's width; the small term absorbs rounding.
    EXPECT_LE(badge.labelNotify()->width(), 0.8 * SpriteNotify::textureBg()->width() + 1e-6);
}

}  // namespace
