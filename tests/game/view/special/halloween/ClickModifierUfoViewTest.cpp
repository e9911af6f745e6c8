/*
 * Plays the UFO game on a simulated fight screen and compares what the view shows with what the
 * field and the modifier hold. Two clocks drive it: ticks of TimerGlobalSeconds bring the sheep,
 * while the world's frames move the UFO, the hook and the fades. A press sends the hook out, what
 * it brings back becomes the multiplier, and the tap made by the release spends it. That
 * multiplier lives in the modifier and outlasts the view's destroy, whereas the layer, the sheep
 * and the frame clock last for one setup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetHost.h"
#include "assets/AssetStore.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchProcessor.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/ClickModifierUfo.h"
#include "special/halloween/CostIncreaserLadderFake.h"
#include "special/halloween/MonsterRandom.h"
#include "view/helpers/StageHelper.h"
#include "ModifierSceneWorld.h"
#include "view/special/halloween/ClickModifierUfoView.h"
#include "view/special/halloween/SpriteSheep.h"
#include "view/support/StageWorld.h"

namespace {

// The Aliens' field on a fight screen of a stage at asset scale 4: a touch area of 300 x 200 stage
// units at (50, 100) whose taps run the modifiers' tap as the fight screen does, and the HUD's
// "ufoBig" and "hook" pictures.
class ClickModifierUfoViewTest : public ModifierSceneWorld<ClickModifierUfo, ClickModifierUfoView> {
protected:
    ClickModifierUfoViewTest()
        : ModifierSceneWorld(&HalloweenResources::kresourceGun, 200, {{"ufoBig", 90, 40}, {"hook", 30, 40}}) {}

    // Sheep hang on the screen itself, beside the view's layer, so they are picked out there by
    // type. Those fading out still count, so the number can exceed the field's until the fade
    // ends.
    std::vector<std::shared_ptr<SpriteSheepUfo>> sheepShown() const {
        std::vector<std::shared_ptr<SpriteSheepUfo>> rg;
        for (const auto& child : screen->children())
            if (auto sheep = std::dynamic_pointer_cast<SpriteSheepUfo>(child)) rg.push_back(sheep);
        return rg;
    }
    // Usable between setup and destroy, while the view has a layer.
    const plat::DisplayObject& hook() const { return *view->layer()->getChildByName("hook"); }
    const plat::DisplayObject& ufoShown() const { return *view->layer()->getChildByName("ufo"); }
    // Ticks of the shared one-second timer with a second of frames after each.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            TimerGlobalSeconds::advanceTime(1);
            world.advance(1);
        }
    }
    // A press on the monster held for that long, then let go where it began.
    void hold(double seconds) {
        const plat::Point point{200, 200};
        world.engine->touches().began(1, point, 0);
        world.advance(seconds);
        world.engine->touches().ended(1, point, seconds);
    }
    void untilHookBack() {
        // Stops on the very frame the hook is in, before the UFO has moved on. The limit of 1800
        // frames, 30 s, ends the loop if the hook stays out.
        for (int i = 0; i < 60 * 30 && view->field()->hook().fOut(); ++i) world.advance(1.0 / 60);
    }

    ClickModifierUfo& ufo = clickmod;
};

TEST_F(ClickModifierUfoViewTest, TheUfoSweepsAboveTheMonsterAndSheepComeEachSecondUpToOneMoreThanTheMaximum) {
    view->setup(*screen, touchArea);
    ASSERT_TRUE(view->fSetUp());
    EXPECT_EQ(view->layer()->parent(), screen.get());
    EXPECT_FALSE(view->layer()->touchable()) << "taps pass through to the monster";
    const double W = StageHelper::stageWidth(), D = StageHelper::getWidthDlg();
    EXPECT_NEAR(ufoShown().x(), W / 2 - D / 2, 1e-9);
    EXPECT_NEAR(ufoShown().y(), 100, 1e-9) << "at the top of the touch area";
    EXPECT_FALSE(view->label()->visible()) << "nothing waits";
    EXPECT_FALSE(hook().visible());
    world.advance(0.5);
    EXPECT_NEAR(ufoShown().x(), W / 2, 1) << "halfway across in half a second";

    // Ten ticks could bring ten sheep; finding six shows that the cap, a maximum of five plus one,
    // holds.
    ticks(10);
    const auto rgsheep = sheepShown();
    ASSERT_EQ(rgsheep.size(), 6u);
    ASSERT_EQ(view->field()->rgsheep().size(), 6u);
    for (std::size_t i = 0; i < rgsheep.size(); ++i) {
        EXPECT_FALSE(rgsheep[i]->touchable());
        EXPECT_NEAR(rgsheep[i]->x(), view->field()->rgsheep()[i].x, 1e-9) << "shown where the field has it";
        EXPECT_NEAR(rgsheep[i]->y(), view->field()->rgsheep()[i].y, 1e-9);
    }
    EXPECT_GT(screen->getChildIndex(rgsheep.back().get()), screen->getChildIndex(view->layer().get())) << "above the layers";
}

TEST_F(ClickModifierUfoViewTest, APressLowersTheHookItsEndReelsItInAndTheCatchShowsOnTheUfoForTheNextTap) {
    view->setup(*screen, touchArea);
    ticks(6);
    bool fCaught = false;
    // Whether the hook meets a sheep depends on where both are, so the press is tried up to 40
    // times. The checks inside hold for an empty hook too, which leaves the multiplier at 1.
    for (int attempt = 0; attempt < 40 && !fCaught; ++attempt) {
        const std::size_t cTapBefore = taps.size();
        // The point is the centre of the touch area: 50 + 300 / 2 across and 100 + 200 / 2 down.
        world.engine->touches().began(1, {200, 200}, 0);
        world.advance(0.3);
        ASSERT_TRUE(hook().visible()) << "the press lowers the hook";
        EXPECT_GT(hook().y(), ufoShown().y());
        const double xStopped = ufoShown().x();
        // Held until the hook is back, then let go.
        untilHookBack();
        EXPECT_NEAR(ufoShown().x(), xStopped, 1e-9) << "the UFO waited for its hook";
        EXPECT_FALSE(hook().visible());
        // Read before the release, because the release's tap spends the catch.
        const double caught = ufo.multiplierCurrent();
        EXPECT_EQ(view->label()->visible(), caught > 1);
        if (caught > 1) { EXPECT_EQ(view->label()->text(), ClickModifierUfoView::stLabel(caught)); }
        world.engine->touches().ended(1, {200, 200}, 1);
        ASSERT_EQ(taps.size(), cTapBefore + 1);
        EXPECT_EQ(taps.back().multiplier, caught) << "the release's tap uses the catch";
        fCaught = caught > 1;
        world.advance(0.6);
        EXPECT_EQ(sheepShown().size(), view->field()->rgsheep().size()) << "the caught sheep faded out";
        EXPECT_FALSE(view->label()->visible()) << "spent by the release's tap";
        // Gives the field a tick in which to replace a caught sheep before the next attempt.
        ticks(1);
    }
    EXPECT_TRUE(fCaught) << "a hook held down through the field catches a sheep now and then";

    // A catch waiting shows on the UFO.
    world.engine->touches().began(1, {200, 200}, 0);
    world.advance(0.1);
    world.engine->touches().ended(1, {200, 200}, 0.1);
    // Put in after the release, whose tap would have spent it. An argument of 3 shows as 300x, so
    // each unit is worth 100.
    ufo.cashIn(3);
    world.advance(1.0 / 60);
    // The hook must still be out here: its empty return sets the multiplier back to 1 and hides
    // the label.
    ASSERT_TRUE(view->field()->hook().fOut());
    EXPECT_TRUE(view->label()->visible());
    EXPECT_EQ(view->label()->text(), "300x");
    untilHookBack();
    EXPECT_FALSE(view->label()->visible()) << "the quick tap's hook came back empty: 1";
}

TEST_F(ClickModifierUfoViewTest, DestroyTakesTheLayerAwayFadesTheSheepOutAndKeepsTheCatch) {
    // Taken before setup, so that the juggler can be shown to drop back to exactly this size once
    // the fades are over.
    const std::size_t cIdle = world.engine->juggler().size();
    view->setup(*screen, touchArea);
    ticks(3);
    ufo.cashIn(10);
    const std::size_t cRunning = world.engine->juggler().size();
    view->destroy();
    EXPECT_FALSE(view->fSetUp());
    EXPECT_EQ(screen->getChildByName("ufoField"), nullptr);
    EXPECT_EQ(sheepShown().size(), 3u) << "fading";
    world.advance(0.55);
    EXPECT_TRUE(sheepShown().empty());
    EXPECT_LT(world.engine->juggler().size(), cRunning) << "its frame clock stopped";
    EXPECT_EQ(world.engine->juggler().size(), cIdle) << "and the sheep's bleats with their fades";
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_TRUE(sheepShown().empty()) << "no more sheep come";
    EXPECT_EQ(ufo.multiplierCurrent(), 1000) << "the catch waits on";

    // The modifier kept the catch, so a second setup shows it without a tick or a frame: 10 * 100,
    // written with a thousands separator.
    view->setup(*screen, touchArea);
    EXPECT_TRUE(view->label()->visible());
    EXPECT_EQ(view->label()->text(), "1,000x");
}

}  // namespace
