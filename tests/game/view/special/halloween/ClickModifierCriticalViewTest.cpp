/*
 * Follows critical targets from their random appearance to a tap or their end. The shared
 * one-second timer makes them appear, while the frame clock runs their growth, ring and shrinking.
 * A tap on a target first marks a critical as pending in the modifier; the same touch then goes on
 * to the touch area, whose tap spends it. Several tests destroy the view once a target is up,
 * because that stops new ones while the existing one lives on undisturbed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetHost.h"
#include "assets/AssetStore.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchProcessor.h"
#include "special/halloween/ClickModifierCritical.h"
#include "ModifierSceneWorld.h"
#include "view/special/halloween/ClickModifierCriticalView.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/MonsterRandom.h"
#include "view/special/halloween/SpriteCrit.h"
#include "special/halloween/CostIncreaserLadderFake.h"
#include "view/support/StageWorld.h"

namespace {

// A fight screen as the critical hit sees it, on a stage at asset scale 4: the screen, a touch area
// of 300 x 400 stage units at (50, 100) whose taps are counted and run the modifiers' tap as the
// fight screen does, and the HUD's "target" picture.
class ClickModifierCriticalViewTest : public ModifierSceneWorld<ClickModifierCritical, ClickModifierCriticalView> {
protected:
    // The picture is 180 units square, which shows as 45 on a stage at asset scale 4.
    ClickModifierCriticalViewTest() : ModifierSceneWorld(&HalloweenResources::kresourceBones, 400, {{"target", 180, 180}}) {}

    // Finds targets by type among the touch area's children, in child order. One that is shrinking
    // still counts until it is removed, and the returned pointers keep targets alive beyond that.
    std::vector<std::shared_ptr<SpriteCrit>> targets() const {
        std::vector<std::shared_ptr<SpriteCrit>> rg;
        for (const auto& child : touchArea->children())
            if (auto crit = std::dynamic_pointer_cast<SpriteCrit>(child)) rg.push_back(crit);
        return rg;
    }
    // Explosions are added to the touch area beside the targets, so they are told apart by type
    // name.
    int cExplode() const {
        int c = 0;
        for (const auto& child : touchArea->children()) c += child->typeName() == "ImageExplode";
        return c;
    }
    // A tick of the shared one-second timer.
    void tick() {
        TimerGlobalSeconds::advanceTime(1);
    }
    void tapAt(plat::Point global) {
        world.engine->touches().began(1, global, 0);
        world.engine->touches().ended(1, global, 0.05);
    }
    static plat::Point centreOf(const plat::DisplayObject& dob) { return dob.localToGlobal({0, 0}); }
    // Ticks until a target is up; the seeded stream decides when.
    std::shared_ptr<SpriteCrit> firstTarget() {
        // Ticks leave the frame clock alone, so the target returned has not begun to grow. The
        // limit of 200 ends the search if none comes, and callers assert on the null.
        for (int i = 0; i < 200 && targets().empty(); ++i) tick();
        return targets().empty() ? nullptr : targets().front();
    }

    ClickModifierCritical& critical = clickmod;
};

TEST_F(ClickModifierCriticalViewTest, TargetsPopUpAtTheTicksAndPlacesTheSeededRollsGiveWhileSetUp) {
    view->setup(*screen, touchArea);
    ASSERT_TRUE(view->fSetUp());
    // Long lives, so every target of the run is still up at the end.
    for (int i = 0; i < 17; ++i) ASSERT_TRUE(critical.getRgUpgradeItem()[2]->buyFree());
    // The mirror has none of the upgrades bought above: those change how long a target lives, not
    // whether or where it appears. With the same seed and one roll per tick, both streams stay in
    // step.
    ClickModifierCritical mirror;
    MonsterRandom random2(kSeedModifierScene);
    std::vector<plat::Point> expected;
    for (int i = 0; i < 5; ++i) {
        tick();
        // A roll gives shares of the touch area: fx 0.5 and fy 0.25 would mean x 150 and y 100.
        if (const std::optional<CriticalTarget> target = mirror.rollTarget(random2))
            expected.push_back({300 * target->fx, 400 * target->fy});
    }
    const auto rg = targets();
    // The sizes must agree before the loop uses one index for both lists.
    ASSERT_EQ(rg.size(), expected.size());
    for (std::size_t i = 0; i < rg.size(); ++i) {
        EXPECT_NEAR(rg[i]->x(), expected[i].x, 1e-9) << i;
        EXPECT_NEAR(rg[i]->y(), expected[i].y, 1e-9) << i;
    }

    // Several at once at odds of 101%.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(critical.getRgUpgradeItem()[0]->buyFree());
    // Odds above 100% cannot miss, so two ticks add exactly two targets although earlier ones are
    // still up.
    tick();
    tick();
    EXPECT_EQ(targets().size(), expected.size() + 2);

    view->destroy();
    EXPECT_FALSE(view->fSetUp());
    tick();
    EXPECT_EQ(targets().size(), expected.size() + 2) << "no new target, and those up live on";
}

TEST_F(ClickModifierCriticalViewTest, ATargetGrowsInItsRingEmptiesOverItsLifeAndThenItShrinksAway) {
    view->setup(*screen, touchArea);
    const auto crit = firstTarget();
    ASSERT_TRUE(crit);
    // No further target can appear now, so the list must be empty once this one has gone.
    view->destroy();
    EXPECT_EQ(crit->scaleX(), 0);
    EXPECT_TRUE(crit->fRingShown());
    EXPECT_EQ(crit->ringStep(), 0);
    // The small extra keeps rounding from stopping the clock just short of the end of the growth.
    world.advance(0.3 + 1e-6);
    EXPECT_NEAR(crit->scaleX(), 1, 1e-9);
    EXPECT_NEAR(crit->getChildByName("target")->width(), 45, 1e-9) << "180 units at asset scale 4";
    // Half a second has passed in all, half of a life of one second, so about half of the ring's
    // steps are done.
    world.advance(0.2);
    EXPECT_NEAR(crit->ringStep(), 22, 1) << "half of the 43 steps at half its life";
    EXPECT_TRUE(crit->fLive());
    // At 1.05 s the life is over: the target no longer counts as live, but it stays on the screen
    // while it shrinks.
    world.advance(0.55);
    EXPECT_FALSE(crit->fRingShown());
    EXPECT_FALSE(crit->fLive());
    EXPECT_EQ(crit->parent(), touchArea.get()) << "still shrinking";
    // At 1.4 s the shrinking is over as well and the target has removed itself.
    world.advance(0.35);
    EXPECT_EQ(crit->parent(), nullptr);
    EXPECT_TRUE(targets().empty());
}

TEST_F(ClickModifierCriticalViewTest, SteadyAimKeepsATargetUpLonger) {
    ASSERT_TRUE(critical.getRgUpgradeItem()[2]->buyFree());
    ASSERT_TRUE(critical.getRgUpgradeItem()[2]->buyFree());
    ASSERT_NEAR(critical.secondsLife(), 1.23, 1e-9);
    view->setup(*screen, touchArea);
    const auto crit = firstTarget();
    ASSERT_TRUE(crit);
    view->destroy();
    // A target without upgrades would be over after one second; this one has until 1.23 s, so it
    // is live at 1.2 and over at 1.3.
    world.advance(1.2);
    EXPECT_TRUE(crit->fLive());
    world.advance(0.1);
    EXPECT_FALSE(crit->fLive());
}

TEST_F(ClickModifierCriticalViewTest, TappingATargetMakesThatVeryTapCriticalAtThePopupPointAndBurstsIt) {
    view->setup(*screen, touchArea);
    const auto crit = firstTarget();
    ASSERT_TRUE(crit);
    view->destroy();
    world.advance(0.3 + 1e-6);
    // Taken before the tap, because the target is gone afterwards and the second tap needs the
    // same place.
    const plat::Point at = centreOf(*crit);
    tapAt(at);
    ASSERT_EQ(taps.size(), 1u) << "the touch goes on to the touch area";
    EXPECT_EQ(taps[0].multiplier, 10);
    ASSERT_TRUE(taps[0].pointPopup);
    const plat::Point inArea = touchArea->globalToLocal(at);
    // The popup point is given in the touch area's coordinates, so the tapped point is converted
    // before the offset is compared.
    EXPECT_NEAR(taps[0].pointPopup->x, inArea.x - 30, 1e-9) << "120 units left at asset scale 4";
    EXPECT_NEAR(taps[0].pointPopup->y, inArea.y + 125, 1e-9) << "500 units down";
    EXPECT_FALSE(critical.fCriticalPending()) << "spent by that tap";
    EXPECT_FALSE(crit->visible());
    EXPECT_EQ(cExplode(), 1) << "the picture bursts in its place";
    // The tapped target is hidden at once but stays a child until the next frame.
    world.advance(1.0 / 60);
    EXPECT_EQ(crit->parent(), nullptr);
    world.advance(0.6);
    EXPECT_EQ(cExplode(), 0);

    // Nothing lies at this point any more, so the touch reaches the touch area with no critical
    // pending.
    tapAt(at);
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[1].multiplier, 1) << "the next tap is plain";
}

TEST_F(ClickModifierCriticalViewTest, ATargetThatHasShrunkAwayMakesNoCritical) {
    view->setup(*screen, touchArea);
    const auto crit = firstTarget();
    ASSERT_TRUE(crit);
    view->destroy();
    world.advance(0.3 + 1e-6);
    const plat::Point at = centreOf(*crit);
    // One second of life and 0.3 s of shrinking have passed, so the tap meets only the touch area
    // below.
    world.advance(1.0);
    tapAt(at);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].multiplier, 1);
    EXPECT_FALSE(taps[0].pointPopup);
}

TEST(ClickModifierViewTest, OnlyTheCriticalHitHasAViewSoFar) {
    StageWorld world{400, 640};
    AssetStore assetman;
    MonsterRandom random{kSeedModifierScene};
    const ClickModifierScene scene{world.engine->juggler(), assetman, random};
    ClickModifierCritical critical;
    // A plain modifier that merely carries the Burst kind, not an object of the burst class. The
    // factory answers null for it, so null is a normal result that callers have to expect.
    ClickModifier burst(ClickModKind::Burst);
    EXPECT_NE(dynamic_cast<ClickModifierCriticalView*>(makeClickModifierView(critical, scene).get()), nullptr);
    EXPECT_EQ(makeClickModifierView(burst, scene), nullptr);
}

}  // namespace
