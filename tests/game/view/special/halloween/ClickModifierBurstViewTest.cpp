/*
 * Plays the burst modifier and its view through whole rounds: pieces drop, are caught or lost,
 * fill the gun and set off a timed bonus. Two clocks drive it: tick() moves the shared one-second
 * timer that drops pieces, while world.advance() moves the frame clock for falling, flying and
 * delayed calls. A catch raises the count at once, but the piece is laid, or the bonus fired, only
 * when its flight ends. The bonus belongs to the modifier, so it outlives the view, whereas a
 * falling piece goes with the view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "assets/AssetHost.h"
#include "assets/AssetStore.h"
#include "helpers/Dispatcher.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchProcessor.h"
#include "special/halloween/ClickModifierBurst.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserLadderFake.h"
#include "special/halloween/MonsterRandom.h"
#include "view/special/halloween/ClickModifierBurstView.h"
#include "view/special/halloween/SpriteBurstMeter.h"
#include "view/special/halloween/SpriteBurstPiece.h"
#include "view/support/StageWorld.h"

namespace {

// Fixed so that a second generator with this seed can replay the view's rolls.
constexpr std::uint64_t kSeedBurst = 20271031;

// A fight screen as the burst sees it, on a stage of 400 x 640 at asset scale 4: the screen, a
// touch area over the middle whose taps are counted, a "gun" picture of 300 x 100, the event's
// delayed calls on the frame clock and the sounds and hits recorded. The odds are raised above
// 100% unless a test says otherwise, so a piece drops at every tick that allows one.
class ClickModifierBurstViewTest : public testing::Test {
protected:
    // The order matters: the juggler and hooks are in place before the burst is used, the upgrades
    // are generated before any is bought, and the view comes last because it takes the finished
    // burst, textures and random stream.
    void SetUp() override {
        TimerGlobalSeconds::resetForTests();
        AssetHost::setJuggler(&world.engine->juggler());
        hooksBefore = Dispatcher::hooks();
        // Starting from a copy keeps the hooks that are not replaced here.
        DispatcherHooks hooks = hooksBefore;
        // Delayed calls go to the stage's juggler, so world.advance() also decides when they run
        // and no test waits in real time.
        hooks.delayedCall = [this](double seconds, std::function<void()> call) {
            world.engine->juggler().delayCall(seconds, std::move(call));
        };
        hooks.playSound = [this](const std::string& name) { sounds.push_back(name); };
        Dispatcher::setHooks(std::move(hooks));
        burst.generateRgUpgradeItem(ladder, ladder.resources().kresourceBandage);
        burst.setKmonster(Kmonster::Mummy(), [this] { ++cHit; });
        for (int i = 0; i < 15; ++i) ASSERT_TRUE(upgrade(1).buyFree());
        // At 300 wide the gun splits into ten slices of 30, which are 21 wide at the view's scale
        // of 0.7.
        assetman.addTexture("gun", plat::Texture::fromSource(plat::TextureSource::blank(300, 100)));
        screen = std::make_shared<plat::Sprite>();
        world.stage().addChild(screen);
        touchArea = std::make_shared<plat::Sprite>();
        touchArea->addChild(std::make_shared<plat::Quad>(400, 640));
        screen->addChild(touchArea);
        listenTap = plat::ScopedListener(*touchArea, plat::events::kTouch, [this](plat::Event& event) {
            // Only the end of a touch counts, so one tap adds one however many phases it passes
            // through.
            if (static_cast<plat::TouchEvent&>(event).getTouch(*touchArea, plat::TouchPhase::Ended)) ++cTapMonster;
        });
        view = std::make_unique<ClickModifierBurstView>(burst, ClickModifierScene{world.engine->juggler(), assetman, random});
    }
    // The view and the listener go while the screen and touch area still exist. The hooks capture
    // this fixture, so the earlier ones must be back before it is destroyed.
    void TearDown() override {
        view.reset();
        listenTap.reset();
        screen->removeFromParent(true);
        Dispatcher::setHooks(hooksBefore);
        AssetHost::setJuggler(nullptr);
        TimerGlobalSeconds::resetForTests();
    }

    UpgradeItemMonster& upgrade(std::size_t i) { return *burst.getRgUpgradeItem().at(i); }
    void tick() { TimerGlobalSeconds::advanceTime(1); }
    // The tap goes through the touch processor rather than to a chosen object, so what lies on top
    // at that point decides who receives it.
    void tapAt(plat::Point global) {
        world.engine->touches().began(1, global, 0);
        world.engine->touches().ended(1, global, 0.05);
    }
    // Ticks until a piece falls, then taps it where it is.
    void catchPiece() {
        // The limit keeps a missing piece from looping forever; the assertion then ends only this
        // helper, not the calling test.
        for (int i = 0; i < 5 && !view->piece(); ++i) tick();
        ASSERT_TRUE(view->piece());
        // A new piece waits just above the stage, out of reach. Half a second at 175 units a
        // second brings it 87.5 units down.
        world.advance(0.5);
        tapAt(view->piece()->localToGlobal({0, 0}));
    }
    std::string label() const { return view->meter()->label()->text(); }
    long cSound(const std::string& name) const { return std::count(sounds.begin(), sounds.end(), name); }
    // The burst is the only modifier in the list, so a factor other than 1 can come only from it.
    double multiplierOfTap(bool fAuto) {
        const std::vector<ClickModifier*> rgclickmod{&burst};
        return ClickModifierTap::before(rgclickmod, fAuto).multiplier;
    }

    StageWorld world{400, 640};
    CostIncreaserLadderFake ladder;
    ClickModifierBurst burst;
    AssetStore assetman;
    MonsterRandom random{kSeedBurst};
    DispatcherHooks hooksBefore;
    std::vector<std::string> sounds;
    int cHit = 0;
    int cTapMonster = 0;
    std::shared_ptr<plat::Sprite> screen;
    std::shared_ptr<plat::Sprite> touchArea;
    plat::ScopedListener listenTap;
    // Declared last and so destroyed first, before the burst, textures and random stream it was
    // given.
    std::unique_ptr<ClickModifierBurstView> view;
};

TEST_F(ClickModifierBurstViewTest, TheMeterStandsAtTheLowerRightAsASilhouetteWithItsCountOverTheFight) {
    burst.cPieceCurrent(4);
    view->setup(*screen, touchArea);
    ASSERT_TRUE(view->fSetUp());
    EXPECT_EQ(screen->getChildAt(screen->numChildren() - 1), view->layer()) << "the layer lies over the fight";
    const plat::Rect gun = view->meter()->rectGun();
    EXPECT_NEAR(gun.width, 210, 1e-9) << "the picture at 0.7";
    EXPECT_NEAR(gun.x + gun.width, 400 - 10, 1e-9) << "40 units from the right edge at asset scale 4";
    EXPECT_NEAR(gun.y + gun.height, 640 - 57.5, 1e-9) << "its bottom 230 units above the stage's";
    EXPECT_FALSE(view->meter()->touchable());
    EXPECT_EQ(label(), "4 / 10");
    EXPECT_NEAR(view->meter()->fractionColour(), 0.4, 1e-9) << "the collected part in colour";
    EXPECT_EQ(world.layoutFaults(*view->meter()), "");

    view->destroy();
    EXPECT_FALSE(view->fSetUp());
    EXPECT_EQ(screen->getChildByName("burst"), nullptr) << "the layer is gone";
    // With the view gone the timer still ticks, so this shows that the view no longer answers it.
    tick();
    EXPECT_FALSE(burst.fPieceFalling()) << "no piece drops without the screen";
}

TEST_F(ClickModifierBurstViewTest, APieceShowsItsSliceAndFallsTurningUntilItIsLostBelowTheStage) {
    view->setup(*screen, touchArea);
    tick();
    const std::shared_ptr<SpriteBurstPiece> piece = view->piece();
    ASSERT_TRUE(piece);
    // Replays the view's stream: the first number is spent on the roll for a drop, the second
    // places the piece. A place of 0.5 gives (0.2 + 0.3) * 400 = 200, and the range is 80 to 320.
    MonsterRandom mirror(kSeedBurst);
    (void)mirror.unit();
    EXPECT_NEAR(piece->x(), (0.2 + 0.6 * mirror.unit()) * 400, 1e-9);
    EXPECT_NEAR(piece->picture()->width(), 30 * 0.7, 1e-9) << "one tenth of the gun";
    EXPECT_NEAR(piece->y(), -piece->picture()->height(), 1e-9) << "just above the top";
    const double y0 = piece->y();
    tick();
    EXPECT_EQ(view->piece(), piece) << "one piece at a time";
    world.advance(1);
    // 700 units at asset scale 4 are 175. The margin of 3 allows for about one frame, which is 175
    // / 60 = 2.9 units; the margin for the rotation follows the same way.
    EXPECT_NEAR(piece->y() - y0, 175, 3) << "700 units a second";
    EXPECT_NEAR(piece->rotation(), 2, 0.04) << "two radians a second";

    // With the second before, the piece has fallen for 4.5 s, or 787.5 units, more than the
    // stage's height of 640.
    world.advance(3.5);
    EXPECT_FALSE(view->piece()) << "lost below the stage";
    // The test's own pointer keeps the piece alive after the view has let go of it, so its parent
    // can still be checked.
    EXPECT_FALSE(piece->parent());
    EXPECT_EQ(burst.cPieceCurrent(), 0) << "a lost piece does not count";
    tick();
    EXPECT_TRUE(view->piece()) << "the next drops at the next tick";
}

TEST_F(ClickModifierBurstViewTest, ATappedPieceCountsIsNoTapOnTheMonsterAndFliesUprightToItsSlot) {
    view->setup(*screen, touchArea);
    burst.cPieceCurrent(2);
    catchPiece();
    EXPECT_EQ(cTapMonster, 0) << "the piece lies on the layer, not in the touch area";
    EXPECT_EQ(burst.cPieceCurrent(), 3);
    EXPECT_EQ(label(), "3 / 10");
    EXPECT_FALSE(view->piece());
    ASSERT_TRUE(view->rgpieceLaid().empty());
    // Slightly more than the flight takes, so the piece has landed.
    world.advance(1.05);
    ASSERT_EQ(view->rgpieceLaid().size(), 1u);
    const auto& laid = view->rgpieceLaid().front();
    const plat::Rect gun = view->meter()->rectGun();
    // Two pieces were there before, so this one takes slot index 2: 42 units for the slots to its
    // left plus half of its own 21.
    EXPECT_NEAR(laid->x(), gun.x + 21 * 2 + 10.5, 1e-6) << "the third slot's centre";
    EXPECT_NEAR(laid->y(), gun.y + gun.height / 2, 1e-6);
    EXPECT_NEAR(laid->rotation(), 0, 1e-9);
    EXPECT_FALSE(burst.fBonus());
    EXPECT_NEAR(view->meter()->fractionColour(), 0, 1e-9) << "the fill is redrawn only at set-up and Technician";
}

TEST_F(ClickModifierBurstViewTest, TheLastPieceFiresTheBonusOnLandingItDrainsBeatsAndEndsIntoAnEmptyMeter) {
    view->setup(*screen, touchArea);
    burst.cPieceCurrent(9);
    catchPiece();
    EXPECT_EQ(label(), "10 / 10");
    // The count is already 10 while the last piece is still flying, so this tick falls between the
    // full gun and the bonus.
    tick();
    EXPECT_FALSE(view->piece()) << "the complete gun takes no piece";
    EXPECT_EQ(multiplierOfTap(false), 1) << "not before the last piece lands";
    world.advance(1.05);
    EXPECT_TRUE(burst.fBonus());
    EXPECT_EQ(cSound("Fireup_Bonus"), 1);
    EXPECT_EQ(label(), "3x!");
    EXPECT_TRUE(view->rgpieceLaid().empty()) << "the whole gun shows instead";
    EXPECT_NEAR(view->meter()->fractionColour(), 1, 0.01);
    EXPECT_EQ(multiplierOfTap(false), 3);
    EXPECT_EQ(multiplierOfTap(true), 3);
    tick();
    EXPECT_FALSE(view->piece()) << "no piece during the bonus";
    world.advance(5);
    EXPECT_NEAR(view->meter()->fractionColour(), 0.5, 0.01) << "half drained";
    // In five seconds the beats fall at 1.5, 3 and 4.5 s.
    EXPECT_EQ(cHit, 3) << "a hit every 1.5 s";
    world.advance(5);
    EXPECT_FALSE(burst.fBonus());
    EXPECT_EQ(cSound("EmptyClip"), 1);
    // The sixth beat falls at 9 s; a seventh would need 10.5 s, after the bonus has ended.
    EXPECT_EQ(cHit, 6);
    EXPECT_EQ(label(), "0 / 10");
    EXPECT_NEAR(view->meter()->fractionColour(), 0, 1e-9);
    EXPECT_EQ(multiplierOfTap(true), 1);
    // Long enough for two more beats if the repeating call were still running.
    world.advance(3);
    EXPECT_EQ(cHit, 6) << "the beat stopped";
    tick();
    EXPECT_TRUE(view->piece()) << "collecting again";
}

TEST_F(ClickModifierBurstViewTest, ABonusRunsOnOffTheScreenAndShowsAgainDrainingFromItsFirstStart) {
    burst.cPieceCurrent(10);
    view->setup(*screen, touchArea);
    EXPECT_TRUE(burst.fBonus()) << "a complete gun at set-up fires at once";
    world.advance(4);
    view->destroy();
    // Four seconds on the screen and two off it make six, so the meter must come back with 0.4
    // left.
    world.advance(2);
    EXPECT_TRUE(burst.fBonus());
    EXPECT_EQ(multiplierOfTap(true), 3);
    view->setup(*screen, touchArea);
    EXPECT_EQ(cSound("Fireup_Bonus"), 2) << "the start sound again";
    EXPECT_EQ(label(), "3x!");
    EXPECT_NEAR(view->meter()->fractionColour(), 0.4, 0.01) << "six of ten seconds gone";
    // Ends just past ten seconds from the first start. A bonus restarted by the second set-up
    // would still have about six seconds to run.
    world.advance(4.05);
    EXPECT_FALSE(burst.fBonus()) << "the end did not move";
    EXPECT_EQ(cSound("EmptyClip"), 1);

    // A piece falling as the screen goes is lost with it.
    tick();
    ASSERT_TRUE(view->piece());
    view->destroy();
    // If the burst still believed a piece was falling, it would not drop another one after the
    // next set-up.
    EXPECT_FALSE(burst.fPieceFalling());
    view->setup(*screen, touchArea);
    tick();
    EXPECT_TRUE(view->piece());
}

TEST_F(ClickModifierBurstViewTest, ATechnicianLevelAtNineOfTenRedrawsTheMeterAndFiresTheBonusAHundredthLater) {
    view->setup(*screen, touchArea);
    burst.cPieceCurrent(8);
    catchPiece();
    world.advance(1.05);
    ASSERT_EQ(label(), "9 / 10");
    // The level lowers the pieces needed from 10 to 9, so the nine already collected complete the
    // gun without another catch.
    ASSERT_TRUE(upgrade(0).buyFree());
    EXPECT_FALSE(burst.fBonus());
    // The bonus is not fired inside the purchase but by a delayed call, so the frame clock has to
    // pass it first.
    world.advance(0.02);
    EXPECT_TRUE(burst.fBonus());
    EXPECT_EQ(label(), "3x!");
    world.advance(10);
    EXPECT_EQ(label(), "0 / 9");

    // The same upgrade with too few pieces: the need drops to 8 and the meter is redrawn at 3 / 8
    // = 0.375, but no bonus follows.
    burst.cPieceCurrent(3);
    ASSERT_TRUE(upgrade(0).buyFree());
    world.advance(0.02);
    EXPECT_EQ(label(), "3 / 8");
    EXPECT_NEAR(view->meter()->fractionColour(), 3.0 / 8, 1e-9);
    EXPECT_FALSE(burst.fBonus());
}

}  // namespace
