/*
 * Runs the view of a pie click modifier on a simulated stage and checks how slices are thrown,
 * caught, lost and finally eaten as a timed bonus. Two clocks drive it: ticks of the shared
 * one-second timer decide when a slice is thrown, while frames of the stage's juggler move slices
 * and run the delayed calls. Taps go through the stage's touch processor to the flying slice, a
 * catch is recorded in the modifier, and the view then moves the piece from its flight layer to
 * the holder over the empty pie. The fixture replaces process-wide hooks, so whatever it installs
 * before a test has to be put back after it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "assets/AssetHost.h"
#include "assets/AssetStore.h"
#include "helpers/Dispatcher.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/input/TouchProcessor.h"
#include "special/halloween/ClickModifierOrvid.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserLadderFake.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterRandom.h"
#include "view/special/halloween/ClickModifierOrvidView.h"
#include "view/special/halloween/ImagePiePiece.h"
#include "view/support/StageWorld.h"

namespace {

// A fixed seed makes the throws repeat from run to run, so the bounded wait in nextSlice gives the
// same outcome each time.
constexpr std::uint64_t kSeedPie = 20271031;
// The pie pictures: 440 units across at asset scale 4, opaque.
constexpr int sidePie = 110;

// Fills the surface directly and then reports the change to the source before a texture is made
// from it. One opaque colour means that a transparent pixel in a cut wedge can only come from the
// cutting.
std::shared_ptr<plat::Texture> solidPie(std::uint32_t argb) {
    auto source = plat::TextureSource::blank(sidePie, sidePie);
    SDL_FillRect(source->surface(), nullptr, argb);
    source->pixelsChanged();
    return plat::Texture::fromSource(source);
}

// The pitch counts bytes, so the row is found on a byte pointer before it is read as 32-bit
// pixels; the shift leaves the top byte, the alpha. Coordinates are truncated to whole pixels and
// not checked, so they must lie inside the surface.
std::uint32_t alphaAt(const plat::Texture& texture, double x, double y) {
    const SDL_Surface* surface = texture.source().surface();
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                            static_cast<int>(y) * surface->pitch);
    return row[static_cast<int>(x)] >> 24;
}

// A fight screen as the pie sees it, on a stage of 400 x 640 at asset scale 4, its delayed calls
// on the stage's frame clock as in the game, its hits and sounds counted.
class ClickModifierOrvidViewTest : public testing::Test {
protected:
    void SetUp() override {
        TimerGlobalSeconds::resetForTests();
        AssetHost::setJuggler(&world.engine->juggler());
        // The hooks are copied and just some entries replaced, so the others keep working as
        // before and TearDown can restore the whole set.
        hooksBefore = Dispatcher::hooks();
        DispatcherHooks hooks = hooksBefore;
        plat::Juggler& juggler = world.engine->juggler();
        hooks.delayedCall = [&juggler](double seconds, std::function<void()> call) { juggler.delayCall(seconds, std::move(call)); };
        hooks.playSound = [this](const std::string& name) { sounds.push_back(name); };
        Dispatcher::setHooks(std::move(hooks));
        monsterhooksBefore = Kmonster::hooks();
        MonsterHooks monsterhooks = monsterhooksBefore;
        // The monster's clock reads the same juggler as the delayed calls, so one world.advance
        // moves both together and they can't drift apart.
        monsterhooks.secondsFrameClock = [&juggler] { return juggler.elapsedTime(); };
        Kmonster::setHooks(std::move(monsterhooks));
        // The upgrade items have to exist before a test buys one by index, as bakerAtTop does.
        pie.generateRgUpgradeItem(ladder, ladder.resources().kresourceClicks);
        pie.setKmonster(Kmonster::Orvid(), [this] { ++cHit; });
        const std::uint32_t colours[] = {0xFFE8731C, 0xFFC8E07A, 0xFF4B3FA6, 0xFFF7C82E};
        for (int tier = 1; tier <= 4; ++tier) assetman.addTexture("pie" + std::to_string(tier), solidPie(colours[tier - 1]));
        screen = std::make_shared<plat::Sprite>();
        world.stage().addChild(screen);
        view = std::make_unique<ClickModifierOrvidView>(pie, ClickModifierScene{juggler, assetman, random});
    }
    // The view goes first, while the stage, the hooks and the juggler it was built on are still in
    // place; the global state is restored after it.
    void TearDown() override {
        view.reset();
        screen->removeFromParent(true);
        Kmonster::setHooks(monsterhooksBefore);
        Dispatcher::setHooks(hooksBefore);
        AssetHost::setJuggler(nullptr);
        TimerGlobalSeconds::resetForTests();
    }

    void setup() { view->setup(*screen, std::make_shared<plat::Sprite>()); }
    // Takes the first upgrade twelve levels up without paying. A failed ASSERT here leaves this
    // helper but not the test that called it.
    void bakerAtTop() {
        for (int i = 0; i < 12; ++i) ASSERT_TRUE(pie.getRgUpgradeItem()[0]->buyFree());
    }
    // Ticks of the shared one-second timer, each with a frame, until a slice flies.
    std::shared_ptr<ImagePiePiece> nextSlice() {
        // Returns at once if a slice is already flying, and null if 200 ticks bring none. The
        // frame after each tick means that a new slice has already moved for 1/60 s when the
        // caller gets it, which the start height in the flight test allows for.
        for (int i = 0; i < 200 && !view->pieceFlying(); ++i) {
            TimerGlobalSeconds::advanceTime(1);
            world.advance(1.0 / 60);
        }
        return view->pieceFlying();
    }
    void tapAt(plat::Point global) {
        world.engine->touches().began(1, global, 0);
        world.engine->touches().ended(1, global, 0.05);
    }
    // The middle of the slice's touch triangle, on the stage.
    static plat::Point touchCentre(const ImagePiePiece& piece) {
        // The mean of the three corners lies inside the triangle whatever its shape. It is worked
        // out in the piece's own coordinates and then converted, so it stays right while the piece
        // moves and turns.
        const auto& corners = piece.rgpointTouch();
        const plat::Point mid{(corners[0].x + corners[1].x + corners[2].x) / 3, (corners[0].y + corners[1].y + corners[2].y) / 3};
        return piece.localToGlobal(mid);
    }
    // Catches slices as they come until the pie holds six, each glided home.
    void catchSix() {
        // The multipliers are kept by slot, so the size counts filled slots. The one-second wait
        // lets the slice climb into view: its top starts near 750 on a stage 640 high and is at
        // about 530 when tapped. The last wait outlasts the glide, so the piece is in the holder
        // before the next throw.
        while (pie.rgmultiplierCurrent().size() < 6) {
            const auto piece = nextSlice();
            ASSERT_TRUE(piece);
            world.advance(1);
            tapAt(touchCentre(*piece));
            ASSERT_TRUE(piece->fCaught());
            world.advance(ImagePiePiece::secondsSettle + 0.05);
        }
    }
    // Plays a whole tap, both the part before and the part after, so calling it has the effects of
    // a real tap on the modifier and is not a mere reading.
    double multiplierTap() {
        const std::vector<ClickModifier*> rgclickmod{&pie};
        const double multiplier = ClickModifierTap::before(rgclickmod, false).multiplier;
        ClickModifierTap::after(rgclickmod);
        return multiplier;
    }

    // Members are destroyed in reverse order, so the stage, declared first, outlives the sprites
    // and the view.
    StageWorld world{400, 640};
    CostIncreaserLadderFake ladder;
    ClickModifierOrvid pie;
    AssetStore assetman;
    MonsterRandom random{kSeedPie};
    DispatcherHooks hooksBefore;
    MonsterHooks monsterhooksBefore;
    std::vector<std::string> sounds;
    int cHit = 0;
    std::shared_ptr<plat::Sprite> screen;
    std::unique_ptr<ClickModifierOrvidView> view;
};

TEST(ImagePiePieceTest, EachSlotKeepsOnlyItsSixthOfThePieClockwiseFromTheRight) {
    StageWorld world{400, 640};
    const auto pieTexture = solidPie(0xFFE8731C);
    for (int slot = 0; slot < 6; ++slot) {
        const auto wedge = ImagePiePiece::cutWedge(pieTexture, slot);
        ASSERT_EQ(wedge->source().pixelWidth(), sidePie);
        for (int sample = 0; sample < 6; ++sample) {
            // Samples sit in the middle of each sixth, at 30, 90, 150 degrees and so on, away from
            // the cut edges. With y growing downwards a larger angle is further clockwise: sample
            // 0 is at about (83.6, 71.5) and must be opaque in slot 0 alone.
            const double angle = (sample + 0.5) * std::numbers::pi / 3;
            const double x = sidePie / 2.0 + 0.3 * sidePie * std::cos(angle), y = sidePie / 2.0 + 0.3 * sidePie * std::sin(angle);
            EXPECT_EQ(alphaAt(*wedge, x, y), sample == slot ? 255u : 0u) << "slot " << slot << ", wedge " << sample;
        }
    }
}

TEST_F(ClickModifierOrvidViewTest, TheEmptyPieIsAHalfDarkShadowAtTheLowerRightWithTheSavedSlicesOnIt) {
    // Stored before the set-up, so the view has to build these two pieces from the modifier's
    // state and not from a catch.
    ASSERT_TRUE(pie.addMultiplier(0, 2));
    ASSERT_TRUE(pie.addMultiplier(4, 8));
    setup();
    ASSERT_TRUE(view->fSetUp());
    const auto& empty = view->pieEmpty();
    EXPECT_EQ(empty->color(), 0x000000u);
    EXPECT_EQ(empty->alpha(), 0.5);
    EXPECT_NEAR(empty->width(), sidePie, 1e-9);
    EXPECT_NEAR(empty->x(), 200, 1e-9) << "on the vertical centre line";
    EXPECT_NEAR(empty->y() + empty->height(), 640 - 230.0 / 4, 1e-9) << "230 units above the bottom";
    EXPECT_EQ(view->holder()->x(), empty->x());
    EXPECT_EQ(view->holder()->y(), empty->y());
    std::vector<std::string> labels;
    for (const auto& child : view->holder()->children()) {
        const auto* piece = dynamic_cast<const ImagePiePiece*>(child.get());
        ASSERT_TRUE(piece);
        EXPECT_FALSE(piece->fFlying());
        // A wedge keeps the full size of the pie picture, so a settled piece needs no offset of
        // its own: its top left matches the holder's.
        EXPECT_NEAR(piece->topLeft().x, 0, 1e-9);
        labels.push_back(piece->label()->text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"2x", "8x"}));
}

TEST_F(ClickModifierOrvidViewTest, AThrownSliceRisesFromBelowTheBottomDriftingToTheMiddleAndIsLostAfterEightSeconds) {
    bakerAtTop();
    setup();
    const auto piece = nextSlice();
    ASSERT_TRUE(piece);
    ASSERT_TRUE(pie.fSliceInFlight());
    const plat::Point start = piece->topLeft();
    EXPECT_GE(start.x, 0.2 * 400 - 1e-9);
    EXPECT_LE(start.x, 400 + 1e-9);
    EXPECT_NEAR(start.y, 640 + sidePie - 250.0 / 60, 1e-6) << "wholly below the bottom, one frame up";
    world.advance(1);
    // The drift depends on where the slice starts: from x = 80 it is 250 * (0.5 - 0.2) = 75 to the
    // right, from x = 400 it is 125 to the left, and from the middle it is nothing.
    EXPECT_NEAR(piece->topLeft().x - start.x, 250 * (0.5 - start.x / 400), 1.5)
        << "stage units a second, unscaled, give or take a frame";
    world.advance(3 - 1.0 / 60);
    // Up 1,000 units a second, slowed by 250 a second squared: 2,000 units in 4 s, less the half
    // frame's fall each frame adds as it moves before its speed changes.
    EXPECT_NEAR(piece->topLeft().y, 640 + sidePie - 500 - 62.5 * 4 / (2 * 60), 0.5);
    EXPECT_TRUE(piece->fFlying());
    // The flight is now 7.8 s old, and 8.2 s after the next step, so the two checks enclose the
    // eight-second limit without resting on an exact frame.
    world.advance(3.8);
    EXPECT_TRUE(piece->fFlying());
    world.advance(0.4);
    EXPECT_FALSE(piece->fFlying());
    EXPECT_EQ(view->pieceFlying(), nullptr);
    EXPECT_EQ(piece->parent(), nullptr);
    EXPECT_FALSE(pie.fSliceInFlight());
    EXPECT_TRUE(pie.rgmultiplierCurrent().empty()) << "a lost slice changes nothing";
}

TEST_F(ClickModifierOrvidViewTest, ATapOnItsTriangleCatchesTheSliceWhichGlidesUprightOntoThePie) {
    bakerAtTop();
    setup();
    const auto piece = nextSlice();
    ASSERT_TRUE(piece);
    world.advance(1);
    // Beyond the triangle's far side, though on the wedge's picture: no catch.
    const auto& corners = piece->rgpointTouch();
    // Goes from the first corner through the middle of the opposite side and half as far again.
    // The miss must leave the slice catchable, since the next tap has to take it.
    const plat::Point beyond{corners[0].x + 1.5 * ((corners[1].x + corners[2].x) / 2 - corners[0].x),
                             corners[0].y + 1.5 * ((corners[1].y + corners[2].y) / 2 - corners[0].y)};
    tapAt(piece->localToGlobal(beyond));
    EXPECT_FALSE(piece->fCaught());
    tapAt(touchCentre(*piece));
    ASSERT_TRUE(piece->fCaught());
    EXPECT_EQ(pie.rgmultiplierCurrent().at(piece->slot()), piece->slice().multiplier) << "recorded at once";
    EXPECT_FALSE(pie.fSliceInFlight());
    EXPECT_EQ(piece->label()->text(), std::to_string(piece->slice().multiplier) + "x");
    world.advance(0.5);
    EXPECT_EQ(piece->parent(), view->layer().get()) << "gliding";
    world.advance(ImagePiePiece::secondsSettle);
    EXPECT_EQ(piece->parent(), view->holder().get());
    EXPECT_NEAR(piece->rotation(), 0, 1e-9);
    EXPECT_NEAR(piece->topLeft().x, 0, 1e-9);
    EXPECT_NEAR(piece->topLeft().y, 0, 1e-9);
    world.advance(10);
    EXPECT_EQ(piece->parent(), view->holder().get()) << "settled for good";
}

TEST_F(ClickModifierOrvidViewTest, SixSlicesShowTheirTotalAndTheEatenPieDrainsWhileTheHitRepeats) {
    bakerAtTop();
    setup();
    catchSix();
    double total = 0;
    // The total is the sum of the six multipliers, not their product.
    for (const auto& [slot, multiplier] : pie.rgmultiplierCurrent()) total += static_cast<double>(multiplier);
    EXPECT_EQ(pie.phase(), ClickModifierOrvid::Phase::Full);
    EXPECT_EQ(multiplierTap(), 1) << "not yet";
    world.advance(1.2);
    EXPECT_TRUE(view->labelTotal()->visible());
    EXPECT_EQ(view->labelTotal()->text(), std::to_string(static_cast<int>(total)) + "x");
    for (const auto& child : view->holder()->children())
        EXPECT_NEAR(static_cast<const ImagePiePiece&>(*child).label()->alpha(), 0, 1e-9) << "the labels have faded";
    // Together with the 1.2 s above this makes 2.05 s after the last catch has settled, just past
    // the moment when the bonus begins.
    world.advance(0.85);
    ASSERT_TRUE(pie.fBonus());
    EXPECT_EQ(sounds, std::vector<std::string>{"Eating"});
    EXPECT_EQ(multiplierTap(), total);
    ASSERT_TRUE(view->pieFull());
    EXPECT_EQ(view->holder()->numChildren(), 0) << "flattened into one picture";
    const int cHitStart = cHit;
    // Half of the ten-second bonus: the picture is down to about 55 of its 110 units, and hits
    // have fallen at 1.5, 3 and 4.5 s, with the next due at 6.
    world.advance(5);
    EXPECT_NEAR(view->pieFull()->height(), sidePie / 2.0, 1.5) << "half drained";
    EXPECT_NEAR(view->pieFull()->y() + view->pieFull()->height(), view->pieEmpty()->y() + sidePie, 1e-6) << "its bottom stays";
    EXPECT_EQ(cHit - cHitStart, 3) << "a hit every 1.5 s";
    EXPECT_FALSE(view->pieceFlying()) << "no slice thrown during the bonus";
    world.advance(5.1);
    EXPECT_FALSE(pie.fBonus());
    EXPECT_EQ(view->pieFull(), nullptr);
    EXPECT_FALSE(view->labelTotal()->visible());
    EXPECT_EQ(sounds, (std::vector<std::string>{"Eating", "Burp"}));
    const int cHitEnd = cHit;
    // Long enough for two more hits if the repeating call had outlived the bonus.
    world.advance(3);
    EXPECT_EQ(cHit, cHitEnd) << "the hit stops with the bonus";
}

TEST_F(ClickModifierOrvidViewTest, LeavingTheScreenLosesTheSliceInFlightButTheBonusEndsOnTimeAndShowsAgainOnReturn) {
    bakerAtTop();
    setup();
    const auto flying = nextSlice();
    ASSERT_TRUE(flying);
    view->destroy();
    EXPECT_FALSE(view->fSetUp());
    EXPECT_FALSE(pie.fSliceInFlight());
    EXPECT_EQ(flying->parent(), nullptr);
    EXPECT_TRUE(pie.rgmultiplierCurrent().empty());

    // Filled behind the view's back while it is down: six slices of 3 give the 18 expected below.
    for (int slot = 0; slot < 6; ++slot) ASSERT_TRUE(pie.addMultiplier(slot, 3));
    setup();
    EXPECT_EQ(pie.phase(), ClickModifierOrvid::Phase::Full) << "a pie found full is eaten";
    world.advance(2.05);
    ASSERT_TRUE(pie.fBonus());
    view->destroy();
    // Four of the ten seconds pass without a view, which leaves 0.6 of the height, 66 units, when
    // the screen is shown again.
    world.advance(4);
    EXPECT_EQ(multiplierTap(), 18) << "the bonus runs on off screen";
    sounds.clear();
    setup();
    EXPECT_EQ(sounds, std::vector<std::string>{"Eating"});
    ASSERT_TRUE(view->pieFull());
    EXPECT_TRUE(view->labelTotal()->visible());
    EXPECT_EQ(view->labelTotal()->text(), "18x");
    EXPECT_NEAR(view->pieFull()->height(), sidePie * 0.6, 1.5) << "the time left";
    view->destroy();
    // 4 + 6.1 = 10.1 s since the bonus began, so its end, with the closing sound, comes from the
    // delayed call and needs no view.
    world.advance(6.1);
    EXPECT_FALSE(pie.fBonus()) << "on time though the screen was left";
    EXPECT_EQ(sounds, (std::vector<std::string>{"Eating", "Burp"}));
}

}  // namespace
