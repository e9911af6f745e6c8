// The full moon's gauge on a fight screen: the moon filling from the bottom towards the next full
// moon, the bonus and its countdown, refreshed each second, gone with the screen's clean-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/halloween/OctoberClock.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "special/halloween/ClickModifierTime.h"
#include "special/halloween/CostIncreaserLadderFake.h"
#include "special/halloween/MonsterRandom.h"
#include "view/special/halloween/ClickModifierTimeView.h"
#include "view/support/StageWorld.h"

namespace {

constexpr double kWidthMoon = 200;
constexpr double kHeightMoon = 240;

// Minute and second give the place in a cycle of one hour: the cases below open it with 60 s of
// full moon, then wait 3540 s for the next.
double clockMoonAt(int minute, int second) { return localMsOctober(20, 17, minute, second); }

class ClickModifierTimeViewTest : public testing::Test {
protected:
    void SetUp() override {
        TimerGlobalSeconds::resetForTests();
        AssetHost::setJuggler(&world.engine->juggler());
        // The upgrades that a later test buys by index have to exist before at(0) and at(1) are
        // called.
        moon.generateRgUpgradeItem(ladder, ladder.resources().kresourceClaw);
        assetman.addTexture("moon", plat::Texture::fromSource(plat::TextureSource::blank(kWidthMoon, kHeightMoon)));
        screen = std::make_shared<plat::Sprite>();
        world.stage().addChild(screen);
        touchArea = std::make_shared<plat::Sprite>();
        screen->addChild(touchArea);
        view = std::make_unique<ClickModifierTimeView>(moon, ClickModifierScene{world.engine->juggler(), assetman, random});
    }
    void TearDown() override {
        // The view goes first, while its screen and the juggler still stand. The global clocks are
        // reset last, so no time set here reaches the next test.
        view.reset();
        screen->removeFromParent(true);
        AssetHost::setJuggler(nullptr);
        TimeHelper::resetForTests();
        TimerGlobalSeconds::resetForTests();
    }

    void setupAt(int minute, int second) {
        // The clock is set before setup, because the tests read the label and the moon straight
        // after it, with no tick between.
        TimeHelper::setDateServer(clockMoonAt(minute, second));
        view->setup(*screen, touchArea);
    }
    // The full moon's height as a share of the empty one's, and the gap between their bottoms.
    double shareFull() const {
        // A hidden picture counts as 0, whatever height it still has. The empty moon is 240 * 0.75
        // = 180 high, so a full one drawn 90 high gives 0.5.
        const auto& full = view->moonFull();
        return full->visible() ? full->height() / (kHeightMoon * scale()) : 0;
    }
    double gapBottoms() const {
        const auto& full = view->moonFull();
        // A half full moon has to start at y 90 and be 90 high to give 0; one that grew downwards
        // from y 0 would leave a gap of 90.
        return kHeightMoon * scale() - (full->y() + full->height());
    }
    static double scale() { return ClickModifierTimeView::scaleMoon; }

    StageWorld world;
    CostIncreaserLadderFake ladder;
    ClickModifierTime moon;
    AssetStore assetman;
    MonsterRandom random{7};
    std::shared_ptr<plat::Sprite> screen;
    std::shared_ptr<plat::Sprite> touchArea;
    std::unique_ptr<ClickModifierTimeView> view;
};

TEST_F(ClickModifierTimeViewTest, TheMoonFillsFromTheBottomTowardsTheNextFullMoonUnderTheBonusAndItsCountdown) {
    // During the wait, share is the part of the 3540 s already over: at 30:30 that is 1770 / 3540
    // = 0.5. During the full moon it stays 1 while the label counts down.
    const struct Case {
        const char* what;
        int minute, second;
        double share;
        std::string label;
    } cases[] = {
        {"a full moon begins", 0, 0, 1, "30x Bonus Now!!\n01:00"},
        {"its last second", 0, 59, 1, "30x Bonus Now!!\n00:01"},
        {"just ended: empty", 1, 0, 0, "30x Bonus Starts In:\n59:00"},
        {"half way", 30, 30, 0.5, "30x Bonus Starts In:\n29:30"},
        {"a minute before: almost full", 59, 0, 1 - 60.0 / 3540, "30x Bonus Starts In:\n01:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setupAt(c.minute, c.second);
        ASSERT_TRUE(view->fSetUp());
        EXPECT_EQ(view->label()->text(), c.label);
        EXPECT_NEAR(shareFull(), c.share, 1e-6);
        // With share 0 the full picture may be hidden, and then its place says nothing.
        if (c.share > 0) { EXPECT_NEAR(gapBottoms(), 0, 1e-6) << "both bottoms meet"; }
        EXPECT_NEAR(view->moonFull()->width(), kWidthMoon * 0.75, 1e-6) << "the picture at three quarters of its size";
        EXPECT_FALSE(view->layer()->touchable()) << "touches reach the monster";
        EXPECT_EQ(view->layer()->parent(), screen.get());
        EXPECT_NEAR(view->layer()->x(), ClickModifierTimeView::xMoon / AssetScale::scale(), 1e-9);
        EXPECT_NEAR(view->layer()->y(), ClickModifierTimeView::yMoon / AssetScale::scale(), 1e-9);
        EXPECT_LE(view->label()->width(), kWidthMoon * scale() * ClickModifierTimeView::shareLabelWidth + 1e-6);
        // Destroyed inside the loop, so that each case sets the same view up anew from an empty
        // screen.
        view->destroy();
        EXPECT_FALSE(view->fSetUp());
        EXPECT_EQ(view->layer(), nullptr);
        EXPECT_EQ(screen->children().size(), 1u) << "only the touch area is left";
    }
}

TEST_F(ClickModifierTimeViewTest, EachSecondRefreshesTheGaugeAndAnUpgradeShowsAtOnce) {
    // Starting in the full moon's last second, a single tick has to carry the gauge over its end,
    // from 0:59 to 1:00.
    setupAt(0, 59);
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(view->label()->text(), "30x Bonus Starts In:\n59:00");
    EXPECT_NEAR(shareFull(), 0, 1e-9);
    moon.getRgUpgradeItem().at(1)->buyFree();
    EXPECT_EQ(view->label()->text(), "36x Bonus Starts In:\n59:00") << "shown at once";
    // The upgraded moon lasts 72 s. At 1:00 into the hour 60 s of it are gone, which leaves 00:12,
    // so the purchase alone turns the wait back into a full moon.
    moon.getRgUpgradeItem().at(0)->buyFree();
    EXPECT_EQ(view->label()->text(), "36x Bonus Now!!\n00:12") << "a longer full moon is on again";
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(view->label()->text(), "36x Bonus Now!!\n00:11");
    EXPECT_NEAR(shareFull(), 1, 1e-9);
    view->destroy();
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(view->label(), nullptr);
}

TEST_F(ClickModifierTimeViewTest, WithoutTheMoonPictureTheGaugeStandsOnTheStandInPicture) {
    // Removed before setup, which must still succeed and keep counting: at 10:00 the next full
    // moon is 50 minutes off.
    assetman.removeTexture("moon");
    setupAt(10, 0);
    ASSERT_TRUE(view->fSetUp());
    EXPECT_EQ(view->label()->text(), "30x Bonus Starts In:\n50:00");
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(view->label()->text(), "30x Bonus Starts In:\n49:59");
}

}  // namespace
