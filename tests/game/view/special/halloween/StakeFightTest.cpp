// The Vampire's fight with its stakes: the heart stands in the fight's touch area, a stake flung
// at it by a player's touches makes the next tap on the monster pay 150 times its power, auto
// taps pay plainly, the multiplier waits while the player is away from the fight, and the screen
// reads well with a stake, the heart and the label shown.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "MonsterViewWorld.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/input/TouchProcessor.h"
#include "special/halloween/ClickModifierStake.h"
#include "view/special/halloween/ClickModifierStakeView.h"
#include "view/special/halloween/SpriteStake.h"
#include "view/special/halloween/SpriteTarget.h"

namespace {

class StakeFightTest : public MonsterViewTest {
protected:
    void SetUp() override {
        MonsterViewTest::SetUp();
        for (const char* name : {"circle", "stake"})
            pictures.addTexture(name, plat::Texture::fromSource(plat::TextureSource::blank(100, 200)));
        vampire().fSeen = true;
        // A plain tap's power is the armor and 100 more.
        hplayer().setMultiplierBuilding(vampire().valueArmor() + 100);
        power = vampire().multiplierClick();
    }
    void TearDown() override {
        hplayer().setMultiplierBuilding(SpecialPlayerHalloween::multiplierBuildingBase);
        MonsterViewTest::TearDown();
    }
    static Kmonster& vampire() { return Kmonster::Vampire(); }
    static ClickModifierStakeView* stakeView(const SpriteBackgroundMonster& screen) {
        for (const auto& view : screen.rgclickmodView())
            if (auto* stakes = dynamic_cast<ClickModifierStakeView*>(view.get())) return stakes;
        return nullptr;
    }
    static std::shared_ptr<SpriteStake> standingStake(const SpriteBackgroundMonster& screen) {
        for (int i = 0; i < 400; ++i) {
            for (const auto& child : screen.touchArea()->children())
                if (auto one = std::dynamic_pointer_cast<SpriteStake>(child); one && !one->flight().fFlying()) return one;
            TimerGlobalSeconds::advanceTime(1);
        }
        return nullptr;
    }
    void touch(plat::Point from, plat::Point to) {
        auto& touches = hud.world.engine->touches();
        touches.began(1, from, 0);
        touches.moved(1, to, 0.05);
        touches.ended(1, to, 0.1);
    }
    double paid(const std::function<void()>& tap) {
        const double before = vampire().kresource()->getValue();
        tap();
        return vampire().kresource()->getValue() - before;
    }

    double power = 0;
};

TEST_F(StakeFightTest, AStakeFlungAtTheHeartMakesTheNextTapOnTheVampirePay150TimesItsPower) {
    auto screen = showFight(vampire());
    ASSERT_TRUE(screen->touchArea());
    hud.world.advance(0.1);
    ClickModifierStakeView* view = stakeView(*screen);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->fSetUp());
    ASSERT_EQ(view->target()->parent(), screen->touchArea().get());

    const auto one = standingStake(*screen);
    ASSERT_TRUE(one);
    // The heart held at its home, where the stake points.
    hud.world.engine->juggler().removeTweens(view->target().get());
    const StakePoint home{ClickModifierStake::xHome / AssetScale::scale(), ClickModifierStake::yHome / AssetScale::scale()};
    view->target()->setPosition(home.x, home.y);
    const plat::Rect bounds = one->getGlobalBounds();
    const plat::Point grip{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    const double outwards = std::atan2(one->y() - home.y, one->x() - home.x);
    const double paidRelease = paid([&] { touch(grip, {grip.x + 80 * std::cos(outwards), grip.y + 80 * std::sin(outwards)}); });
    EXPECT_DOUBLE_EQ(paidRelease, 100) << "the release is a plain tap";
    for (int i = 0; i < 600 && !one->flight().fStopped(); ++i) hud.world.advance(1.0 / 60);
    ASSERT_EQ(dynamic_cast<ClickModifierStake&>(*vampire().getRgClickMod().at(0)).multiplierCurrent(), 150);
    ASSERT_TRUE(view->label());
    EXPECT_EQ(view->label()->text(), "150x");
    hud.world.advance(0.7);
    EXPECT_EQ(layoutFaults(*screen, "monster-fight"), "") << "with the stake, the heart and the label";

    EXPECT_DOUBLE_EQ(paid([&] { screen->doAction(true); }), 100) << "an auto tap does not take the stake's multiplier";

    // Away from the fight and back: the multiplier still waits for the next tap.
    screen->cleanup(true, false);
    screen->removeFromParent(true);
    auto again = showFight(vampire());
    hud.world.advance(0.1);
    ASSERT_TRUE(stakeView(*again) && stakeView(*again)->fSetUp());
    EXPECT_FALSE(stakeView(*again)->target()->visible()) << "a new heart, hidden until a stake stands";
    EXPECT_DOUBLE_EQ(paid([&] { again->doAction(false); }), 150 * power - vampire().valueArmor());
    EXPECT_DOUBLE_EQ(paid([&] { again->doAction(false); }), 100) << "spent";
}

}  // namespace
