// The Mummies' fight with its burst: the fight screen sets the gun meter up over itself, a tapped
// piece is no tap on the monster, and the bonus of the complete gun multiplies manual and auto
// taps; a Cthulhu's fight fills the very same meter.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MonsterViewWorld.h"
#include "helpers/Dispatcher.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/TextField.h"
#include "special/halloween/ClickModifierBurst.h"
#include "view/special/halloween/ClickModifierBurstView.h"
#include "view/special/halloween/SpriteBurstMeter.h"
#include "view/special/halloween/SpriteBurstPiece.h"

namespace {

// Measures taps by what they pay: a helper reads the monster's resource before and after one
// action, and the multiplier shows in the difference. There are two clocks to move:
// TimerGlobalSeconds ticks until a piece appears, while hud.world.advance runs the frames and,
// through the replaced hook, the delayed calls. The count of pieces lives in the Mummy's modifier
// and not in a view, so it carries over from one fight screen to another.
class BurstFightTest : public MonsterViewTest {
protected:
    void SetUp() override {
        MonsterViewTest::SetUp();
        pictures.addTexture("gun", plat::Texture::fromSource(plat::TextureSource::blank(300, 100)));
        hooksBefore = Dispatcher::hooks();
        DispatcherHooks hooks = hooksBefore;
        hooks.delayedCall = [this](double seconds, std::function<void()> call) {
            hud.world.engine->juggler().delayCall(seconds, std::move(call));
        };
        Dispatcher::setHooks(std::move(hooks));
        for (Kmonster* kmonster : {&mummy(), &Kmonster::Cthulhu()}) {
            kmonster->setLocked(false);
            kmonster->fSeen = true;
        }
        // Odds above 100%: a piece at every tick that allows one.
        for (int i = 0; i < 15; ++i) ASSERT_TRUE(burst().getRgUpgradeItem()[1]->buyFree());
        // A tap pays its power less the armor, so a plain tap pays exactly 100 whatever the armor
        // is.
        hplayer().setMultiplierBuilding(mummy().valueArmor() + 100);
    }
    void TearDown() override {
        hplayer().setMultiplierBuilding(SpecialPlayerHalloween::multiplierBuildingBase);
        // The installed hook reaches into this fixture's stage, so it is taken back before the
        // base's teardown.
        Dispatcher::setHooks(hooksBefore);
        MonsterViewTest::TearDown();
    }
    static Kmonster& mummy() { return Kmonster::Mummy(); }
    // Throws if the Mummy has no modifier or its first one is of another type, rather than
    // returning something unusable.
    static ClickModifierBurst& burst() { return dynamic_cast<ClickModifierBurst&>(*mummy().getRgClickMod().at(0)); }
    static ClickModifierBurstView* viewOf(const SpriteBackgroundMonster& screen) {
        for (const auto& view : screen.rgclickmodView())
            if (auto* burstView = dynamic_cast<ClickModifierBurstView*>(view.get())) return burstView;
        return nullptr;
    }
    // This is a real tap that adds to the resource, so a baseline read before the call is out of
    // date after it.
    double paid(SpriteBackgroundMonster& screen, bool fAuto) {
        const double before = mummy().kresource()->getValue();
        screen.doAction(fAuto);
        return mummy().kresource()->getValue() - before;
    }
    void tapAt(plat::Point global) {
        hud.world.engine->touches().began(1, global, 0);
        hud.world.engine->touches().ended(1, global, 0.05);
    }
    // Ticks until a piece falls well inside the stage, then taps it.
    void catchPiece(ClickModifierBurstView& view) {
        // Several ticks are allowed because not every tick admits a piece, whatever the odds.
        for (int i = 0; i < 5 && !view.piece(); ++i) TimerGlobalSeconds::advanceTime(1);
        ASSERT_TRUE(view.piece());
        hud.world.advance(1);
        // The point is worked out from where the piece is now, so no frame may run between this
        // and the touch.
        tapAt(view.piece()->localToGlobal({0, 0}));
    }

    DispatcherHooks hooksBefore;
};

TEST_F(BurstFightTest, APieceTappedOnTheFightIsNoTapAndTheCompleteGunMultipliesEveryTap) {
    // One short of the ten, so a single caught piece completes the gun.
    burst().cPieceCurrent(9);
    auto screen = showFight(mummy());
    hud.world.advance(0.1);
    ClickModifierBurstView* view = viewOf(*screen);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->fSetUp());
    EXPECT_EQ(view->meter()->label()->text(), "9 / 10");
    const double power = mummy().valueArmor() + 100;
    EXPECT_DOUBLE_EQ(paid(*screen, false), 100) << "the power alone beyond the armor";

    const double gauzeBefore = mummy().kresource()->getValue();
    catchPiece(*view);
    EXPECT_EQ(mummy().kresource()->getValue(), gauzeBefore) << "the piece takes the touch, not the monster";
    hud.world.advance(1.1);
    ASSERT_TRUE(burst().fBonus());
    EXPECT_EQ(view->meter()->label()->text(), "3x!");
    // The factor applies before the armor is taken off: with an armor of 50 the power is 150, and
    // the tap pays 150 * 3 - 50 = 400, not 300.
    EXPECT_DOUBLE_EQ(paid(*screen, false), power * 3 - mummy().valueArmor());
    EXPECT_DOUBLE_EQ(paid(*screen, true), power * 3 - mummy().valueArmor()) << "auto taps too";
    EXPECT_EQ(layoutFaults(*screen, "fight"), "");

    hud.world.advance(10);
    EXPECT_FALSE(burst().fBonus());
    EXPECT_DOUBLE_EQ(paid(*screen, true), 100);
}

TEST_F(BurstFightTest, PiecesCollectedOnACthulhusFightFillTheMummysMeter) {
    burst().cPieceCurrent(2);
    auto cthulhu = showFight(Kmonster::Cthulhu());
    hud.world.advance(0.1);
    ClickModifierBurstView* view = viewOf(*cthulhu);
    ASSERT_NE(view, nullptr);
    catchPiece(*view);
    EXPECT_EQ(burst().cPieceCurrent(), 3);
    cthulhu->removeFromParent();
    // The screen object still exists after this but holds no burst view; the count of 3 stays with
    // the modifier, where the Mummy's screen finds it.
    cthulhu->cleanup(false, false);
    EXPECT_FALSE(viewOf(*cthulhu));

    auto screen = showFight(mummy());
    hud.world.advance(0.1);
    ASSERT_NE(viewOf(*screen), nullptr);
    EXPECT_EQ(viewOf(*screen)->meter()->label()->text(), "3 / 10");
}

}  // namespace
