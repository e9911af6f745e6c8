// The Vampire's stakes on a fight screen: the heart and its discs, stakes showing up round it at
// the seeded ticks, a stake dragged back and let go, where it crosses the heart, the label of
// the multiplier waiting and the tap that spends it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetHost.h"
#include "assets/AssetStore.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchProcessor.h"
#include "special/halloween/ClickModifierStake.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserLadderFake.h"
#include "special/halloween/MonsterRandom.h"
#include "view/special/halloween/ClickModifierStakeView.h"
#include "view/special/halloween/SpriteStake.h"
#include "view/special/halloween/SpriteTarget.h"
#include "view/support/StageWorld.h"

namespace {

constexpr std::uint64_t kSeedStakes = 20271031;
// Asset scale 4 on a stage of 400 x 640: the heart's home at (360, 500) / 4, stakes 95 from it.
constexpr double kScale = 4;
const plat::Point kHome{90, 125};

// A fight screen as the stakes see it: a touch area of 300 x 400 stage units at (50, 100) whose
// taps run the modifiers' tap as the fight screen does and are kept, and the HUD's "circle" and
// "stake" pictures.
class ClickModifierStakeViewTest : public testing::Test {
protected:
    void SetUp() override {
        TimerGlobalSeconds::resetForTests();
        AssetHost::setJuggler(&world.engine->juggler());
        stake.generateRgUpgradeItem(ladder, ladder.resources().kresourceBlood);
        assetman.addTexture("circle", plat::Texture::fromSource(plat::TextureSource::blank(100, 100)));
        assetman.addTexture("stake", plat::Texture::fromSource(plat::TextureSource::blank(20, 60)));
        screen = std::make_shared<plat::Sprite>();
        world.stage().addChild(screen);
        touchArea = std::make_shared<plat::Sprite>();
        touchArea->addChild(std::make_shared<plat::Quad>(300, 400));
        touchArea->setPosition(50, 100);
        screen->addChild(touchArea);
        listenTap = plat::ScopedListener(*touchArea, plat::events::kTouch, [this](plat::Event& event) {
            if (!static_cast<plat::TouchEvent&>(event).getTouch(*touchArea, plat::TouchPhase::Ended)) return;
            const std::vector<ClickModifier*> rgclickmod{&stake};
            taps.push_back(ClickModifierTap::before(rgclickmod, false).multiplier);
            ClickModifierTap::after(rgclickmod);
        });
        view = std::make_unique<ClickModifierStakeView>(stake, ClickModifierScene{world.engine->juggler(), assetman, random});
    }
    void TearDown() override {
        view.reset();
        listenTap.reset();
        screen->removeFromParent(true);
        AssetHost::setJuggler(nullptr);
        TimerGlobalSeconds::resetForTests();
    }

    std::vector<std::shared_ptr<SpriteStake>> stakes() const {
        std::vector<std::shared_ptr<SpriteStake>> rg;
        for (const auto& child : touchArea->children())
            if (auto one = std::dynamic_pointer_cast<SpriteStake>(child)) rg.push_back(one);
        return rg;
    }
    int cHeart() const {
        int c = 0;
        for (const auto& child : touchArea->children()) c += child->typeName() == "SpriteTarget";
        return c;
    }
    void tick() { TimerGlobalSeconds::advanceTime(1); }
    // Ticks until a stake stands; the seeded stream decides when.
    std::shared_ptr<SpriteStake> firstStake() {
        for (int i = 0; i < 400 && stakes().empty(); ++i) tick();
        return stakes().empty() ? nullptr : stakes().front();
    }
    // The heart held still at a point of the touch area.
    void pinHeart(plat::Point at) {
        const auto& heart = view->target();
        world.engine->juggler().removeTweens(heart.get());
        heart->setPosition(at.x, at.y);
    }
    // A drag on the stake's picture by (dx, dy) stage units, let go at its end.
    void fling(const SpriteStake& one, double dx, double dy) {
        const plat::Rect bounds = one.getGlobalBounds();
        const plat::Point from{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        world.engine->touches().began(1, from, 0);
        world.engine->touches().moved(1, {from.x + dx / 2, from.y + dy / 2}, 0.02);
        world.engine->touches().moved(1, {from.x + dx, from.y + dy}, 0.04);
        world.engine->touches().ended(1, {from.x + dx, from.y + dy}, 0.05);
    }
    // Frames until the stake stops or leaves, at most ten seconds.
    void flyOut(const SpriteStake& one) {
        for (int i = 0; i < 600 && !one.flight().fStopped() && one.parent(); ++i) world.advance(1.0 / 60);
    }
    // The point off the stake's path to the home, sideways by offset.
    static plat::Point besidePath(const SpriteStake& one, double offset) {
        const StakePoint stand = one.flight().stand();
        const double angle = std::atan2(stand.y - kHome.y, stand.x - kHome.x) + std::numbers::pi / 2;
        return {kHome.x + offset * std::cos(angle), kHome.y + offset * std::sin(angle)};
    }

    StageWorld world{400, 640};
    CostIncreaserLadderFake ladder;
    ClickModifierStake stake;
    AssetStore assetman;
    MonsterRandom random{kSeedStakes};
    std::shared_ptr<plat::Sprite> screen;
    std::shared_ptr<plat::Sprite> touchArea;
    plat::ScopedListener listenTap;
    std::vector<double> taps;
    std::unique_ptr<ClickModifierStakeView> view;
};

TEST_F(ClickModifierStakeViewTest, StakesStandRoundTheHeartsHomeAtTheSeededTicksPointingAtItAndTheFirstShowsTheHeart) {
    view->setup(*screen, touchArea);
    ASSERT_TRUE(view->fSetUp());
    const auto& heart = view->target();
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->parent(), touchArea.get());
    EXPECT_FALSE(heart->visible()) << "hidden until a stake stands";
    EXPECT_FALSE(heart->touchable());
    EXPECT_NEAR(heart->getChildByName("disc")->width(), 50 / kScale, 1e-9);
    EXPECT_NEAR(heart->getChildByName("ring")->width(), 100 / kScale, 1e-9);

    // Odds of 18%: the same draws as a mirror of the roll, between the heart's wander legs.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(stake.getRgUpgradeItem()[1]->buyFree());
    int cExpected = 0;
    for (int i = 0; i < 40; ++i) {
        MonsterRandom before = random;
        tick();
        const std::optional<double> angle = stake.rollStake(before);
        ASSERT_EQ(static_cast<int>(stakes().size()), cExpected + (angle ? 1 : 0)) << "tick " << i;
        if (!angle) continue;
        ++cExpected;
        const SpriteStake& one = *stakes().back();
        EXPECT_NEAR(one.x(), kHome.x + 95 * std::cos(*angle), 1e-9);
        EXPECT_NEAR(one.y(), kHome.y + 95 * std::sin(*angle), 1e-9);
        // Its flight direction, a right angle on from its rotation, points at the home.
        const double heading = one.flight().rotation() + std::numbers::pi / 2;
        EXPECT_NEAR(std::cos(heading), -std::cos(*angle), 1e-9);
        EXPECT_NEAR(std::sin(heading), -std::sin(*angle), 1e-9);
        EXPECT_TRUE(heart->visible());
    }
    ASSERT_GT(cExpected, 2);

    view->destroy();
    EXPECT_FALSE(view->fSetUp());
    for (int i = 0; i < 40; ++i) tick();
    EXPECT_EQ(static_cast<int>(stakes().size()), cExpected) << "no stake after the destroy, and those standing stay";
    EXPECT_EQ(cHeart(), 1) << "the heart stays with the touch area";
}

TEST_F(ClickModifierStakeViewTest, AnUntouchedStakeGoesAfterTenSecondsAndATouchedOneStays) {
    view->setup(*screen, touchArea);
    const auto one = firstStake();
    ASSERT_TRUE(one);
    view->destroy();
    world.advance(9.9);
    ASSERT_EQ(one->parent(), touchArea.get());
    world.advance(0.2);
    EXPECT_EQ(one->parent(), nullptr) << "ten seconds standing";

    view->setup(*screen, touchArea);
    const auto held = firstStake();
    ASSERT_TRUE(held);
    view->destroy();
    const plat::Rect bounds = held->getGlobalBounds();
    world.engine->touches().began(1, {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}, 0);
    EXPECT_TRUE(held->fDragged());
    world.advance(12);
    EXPECT_EQ(held->parent(), touchArea.get()) << "a touched stake waits for its release";
}

TEST_F(ClickModifierStakeViewTest, AFlungStakeCrossingTheDiscOrTheRingLeavesItsMultiplierForTheNextTapWithItsLabel) {
    struct FlingCase {
        std::string name;
        double offset;
        int cSharpen;
        double multiplier;
        std::string label;
    };
    // The inner disc reaches 25 / 4 from the centre, the ring 50 / 4.
    const FlingCase cases[] = {{"on the path: the disc", 0, 0, 150, "150x"},
                               {"5 off: still the disc", 5, 0, 150, "150x"},
                               {"9 off: the ring", 9, 0, 75, "75x"},
                               {"20 off: a miss", 20, 0, 1, ""},
                               {"the ring at 375: half, not rounded", 9, 5, 187.5, "187.5x"}};
    for (const FlingCase& row : cases) {
        SCOPED_TRACE(row.name);
        for (int i = 0; i < row.cSharpen; ++i) ASSERT_TRUE(stake.getRgUpgradeItem()[2]->buyFree());
        view->setup(*screen, touchArea);
        const auto one = firstStake();
        ASSERT_TRUE(one);
        pinHeart(besidePath(*one, row.offset));
        const std::size_t cTap = taps.size();
        // Pulled straight back from the home: it flies at it at full power.
        const double outwards = std::atan2(one->y() - kHome.y, one->x() - kHome.x);
        fling(*one, 80 * std::cos(outwards), 80 * std::sin(outwards));
        ASSERT_EQ(taps.size(), cTap + 1) << "the release is a tap on the monster";
        EXPECT_EQ(taps.back(), 1) << "with nothing waiting";
        ASSERT_TRUE(one->flight().fFlying());
        EXPECT_EQ(one->flight().power(), 1);
        flyOut(*one);
        EXPECT_TRUE(one->flight().fStopped()) << "its path crosses the line through the heart";
        EXPECT_EQ(stake.multiplierCurrent(), row.multiplier);
        if (row.label.empty()) {
            EXPECT_FALSE(view->label());
        } else {
            ASSERT_TRUE(view->label());
            EXPECT_EQ(view->label()->text(), row.label);
            EXPECT_TRUE(view->label()->visible());
            world.advance(0.7);
            EXPECT_LT(view->label()->getGlobalBounds().y, one->getGlobalBounds().y) << "it flew up over the monster";
        }
        if (one->flight().fStopped()) {
            world.advance(1.1);
            EXPECT_EQ(one->parent(), nullptr) << "a second where it crossed";
        }

        world.engine->touches().began(2, {60, 110}, 0);
        world.engine->touches().ended(2, {60, 110}, 0.05);
        EXPECT_EQ(taps.back(), row.multiplier) << "the next tap takes it";
        world.advance(1.0 / 60);
        EXPECT_FALSE(view->label()) << "and the label goes with it";
        EXPECT_EQ(stake.multiplierCurrent(), 1);
        view->destroy();
        for (const auto& left : stakes()) left->removeFromParent(true);
    }
}

TEST_F(ClickModifierStakeViewTest, ReleasingAStakeSpendsAMultiplierStillWaitingAndAStakeFlungAwayLeavesTheStage) {
    view->setup(*screen, touchArea);
    const auto first = firstStake();
    ASSERT_TRUE(first);
    pinHeart(kHome);
    // A tap on the stake: no drag, it flies at the home at half power.
    fling(*first, 0, 0);
    EXPECT_EQ(first->flight().power(), 0.5);
    flyOut(*first);
    ASSERT_EQ(stake.multiplierCurrent(), 150);

    std::shared_ptr<SpriteStake> second;
    for (int i = 0; i < 400 && !second; ++i) {
        tick();
        for (const auto& one : stakes())
            if (!one->flight().fFlying()) second = one;
    }
    ASSERT_TRUE(second);
    // Dragged towards the home: it flies away from the heart.
    const double inwards = std::atan2(kHome.y - second->y(), kHome.x - second->x());
    fling(*second, 40 * std::cos(inwards), 40 * std::sin(inwards));
    EXPECT_EQ(taps.back(), 150) << "its release spent the waiting multiplier";
    EXPECT_EQ(stake.multiplierCurrent(), 1);
    world.advance(1.0 / 60);
    EXPECT_FALSE(view->label());
    flyOut(*second);
    EXPECT_FALSE(second->flight().fStopped()) << "it never crossed";
    EXPECT_EQ(second->parent(), nullptr) << "200 / 4 off the stage it is gone";
    EXPECT_EQ(stake.multiplierCurrent(), 1);
}

TEST_F(ClickModifierStakeViewTest, AStakeInFlightWhenItsFightsViewGoesStillLeavesItsMultiplierWithoutALabel) {
    view->setup(*screen, touchArea);
    const auto one = firstStake();
    ASSERT_TRUE(one);
    pinHeart(kHome);
    fling(*one, 0, 0);
    // The fight's clean-up or a boss's regeneration takes the views away; the heart and the stake
    // stay in the touch area.
    view.reset();
    flyOut(*one);
    ASSERT_TRUE(one->flight().fStopped());
    EXPECT_EQ(stake.multiplierCurrent(), 150);
    EXPECT_EQ(screen->getChildByName("layerStake"), nullptr) << "no label without its view";
}

TEST_F(ClickModifierStakeViewTest, AnEnlargedHeartBoughtWhileSetUpMakesANewLargerHeartDrawnAsItScores) {
    view->setup(*screen, touchArea);
    const auto old = view->target();
    ASSERT_TRUE(stake.getRgUpgradeItem()[3]->buyFree());
    world.advance(1.0 / 60);
    ASSERT_NE(view->target(), old) << "set up afresh";
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(cHeart(), 1);
    EXPECT_TRUE(view->fSetUp());
    EXPECT_NEAR(view->target()->getChildByName("disc")->width(), 52.5 / kScale, 1e-9);
    EXPECT_NEAR(view->target()->getChildByName("ring")->width(), 105 / kScale, 1e-9);
    EXPECT_EQ(view->target()->getWidthInside(), 52.5 / kScale);
}

TEST_F(ClickModifierStakeViewTest, TheHeartWandersLegByLegOnTheCircleRoundItsHome) {
    view->setup(*screen, touchArea);
    const auto& heart = view->target();
    for (int leg = 0; leg < 5; ++leg) {
        world.advance(1.3);
        EXPECT_NEAR(std::hypot(heart->x() - kHome.x, heart->y() - kHome.y), 240 / kScale, 0.5) << "leg " << leg;
    }
}

}  // namespace
