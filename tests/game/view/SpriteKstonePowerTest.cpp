/*
 * Counts a power stone down on its HUD badge with clocks that the test moves. The badge is built
 * on the player's own time left, so TimerGlobalSeconds drives the label and the ticks, while
 * hud.world.advance plays the closing fade. The picture and sound sources are static, so the
 * fixture swaps them in SetUp and puts them back in TearDown.
 */
#include "view/SpriteKstonePower.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WidgetWorld.h"
#include "assets/Ksound.h"
#include "data/Player.h"
#include "data/stones/KstonePower.h"
#include "helpers/TimeLeft.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace {

// The HUD's badge for a power stone the test starts, with a stone picture at hand and the clock
// tick counted instead of played.
class SpriteKstonePowerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Answers within the call, so the badge does not wait for its picture.
        SpriteKstonePower::pictureSource = [](const KstonePower&, SpriteKstonePower::ImageCallback callback) {
            callback(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(200, 200))));
        };
        // The lambda holds this, so TearDown has to replace it before the fixture is gone.
        SpriteKstonePower::soundTick = [this] { ++cTicks; };
    }
    void TearDown() override {
        SpriteKstonePower::pictureSource = {};
        SpriteKstonePower::soundTick = [] { Ksound::Clock_Tick.play(); };
        WidgetTest::TearDown();
    }
    // The HUD's badge, once the player starts the stone.
    std::shared_ptr<SpriteKstonePower> start(const KstonePower& kstone) {
        stage().addChild(hud.hud);
        // Comes before the badge, which is built on the time left that this starts.
        Player::inst().setKstonePower(kstone);
        auto badge = SpriteKstonePower::create(hud.context, kstone, *Player::inst().timeleftPower());
        hud.hud->addChild(badge);
        return badge;
    }
    int cTicks = 0;
};

}  // namespace

TEST_F(SpriteKstonePowerTest, CountsDownEachSecondWithATickThenFadesAndGoes) {
    auto badge = start(KstonePower::CommonPower);
    ASSERT_TRUE(badge->labelPower());
    EXPECT_EQ(badge->labelPower()->text(), "3x");
    EXPECT_EQ(badge->labelTime()->text(), "00:30");
    // A zero is put in front below 10, so 9 reads 00:09.
    for (int second = 29; second >= 1; --second) {
        TimerGlobalSeconds::advanceTime(1);
        EXPECT_EQ(badge->labelTime()->text(), "00:" + std::string(second < 10 ? "0" : "") + std::to_string(second));
    }
    // Seconds 29 down to 1 make 29 ticks; the second that ends the stone comes after this count.
    EXPECT_EQ(cTicks, 29);
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_FALSE(Player::inst().fHasPowerStone());
    EXPECT_EQ(badge->parent(), hud.hud.get()) << "it fades before it goes";
    // Half of a one-second fade, hence alpha 0.5; the 0.6 that follows makes 1.1 and passes its
    // end.
    hud.world.advance(0.5);
    EXPECT_NEAR(badge->alpha(), 0.5, 0.05);
    hud.world.advance(0.6);
    EXPECT_EQ(badge->parent(), nullptr);
    EXPECT_TRUE(badge->isDisposed());
    // Later seconds reach it no more.
    const int cTicksEnd = cTicks;
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(cTicks, cTicksEnd);
}

TEST_F(SpriteKstonePowerTest, StandsStillAndSilentWhileTheCountdownIsPaused) {
    auto badge = start(KstonePower::RarePower);
    EXPECT_EQ(badge->labelPower()->text(), std::to_string(KstonePower::RarePower.multiplier) + "x");
    TimerGlobalSeconds::advanceTime(1);
    const std::string stPaused = badge->labelTime()->text();
    const int cTicksPaused = cTicks;
    Player::inst().pausePowerStoneTimer();
    // The global clock runs on during the pause, and just the stone's countdown stands still.
    for (int i = 0; i < 5; ++i) TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(badge->labelTime()->text(), stPaused);
    EXPECT_EQ(cTicks, cTicksPaused);
    Player::inst().unpausePowerStoneTimer();
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_NE(badge->labelTime()->text(), stPaused);
    EXPECT_EQ(cTicks, cTicksPaused + 1);
}
