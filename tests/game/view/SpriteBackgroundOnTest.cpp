/*
 * Checks how the mine's lit picture fades with the work done, and when the screen is ready for
 * touches. The table tests run work and alpha checks along one virtual clock, kept in now, which
 * advanceTo moves forward in engine frames. The lit picture can be held back through fHoldLit, so
 * that a test can look at the screen while it is still loading. The layer stands on the stage
 * here, which lets real touches be hit-tested against the screen.
 */
#include "view/backscreen/SpriteBackgroundOn.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "DragStone.h"
#include "HudWorld.h"
#include "SceneLayerFixture.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "helpers/ClickHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Quad.h"
#include "view/backscreen/SpriteBackgroundMine.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/backscreen/SpriteKstoneDraggable.h"

namespace {

// A Stone Mine on the layer, on the stage, with placeholder pictures; the lit picture arrives at
// once unless a test holds it back.
class SpriteBackgroundOnTest : public SceneLayerTest {
protected:
    void SetUp() override {
        SceneLayerTest::SetUp();
        giveScenePicturesAtOnce();
        SpriteClickable::pictureSource = [](AssetBlock&, int, SpriteClickable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(300, 200));
        };
        SpriteKstoneDraggable::pictureSource = [](AssetBlock&, int, SpriteKstoneDraggable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(60, 60));
        };
        SpriteBackgroundOn::pictureSourceOn = [this](AssetBlock&, int, SpriteBackgroundOn::PictureCallback callback) {
            // A held request keeps its callback in rgpendingLit, and the picture arrives only when
            // the test calls it.
            if (fHoldLit) rgpendingLit.push_back(std::move(callback));
            else callback(std::make_shared<plat::Quad>(300, 200));
        };
        Player::inst().setMultiplierMining(3);
        mine = std::make_unique<Mine>(Kmine::Normal, 200);
        mine->setClickHelper(ClickHelper::Game);
        hud.world.stage().addChild(SpriteScreenBack::inst());
    }
    void TearDown() override {
        // The layer is a singleton and outlives this test's stage, so it has to be taken off
        // before hud is destroyed.
        SpriteScreenBack::inst()->removeFromParent();
        SpriteKstoneDraggable::pictureSource = {};
        layer().reset();
        mine.reset();
        SceneLayerTest::TearDown();
    }
    SpriteBackgroundMine& show() {
        layer().addSpriteBackgroundMine(hud.context, *mine, true, [] { layer().fCallbackCalled = true; });
        auto* screen = dynamic_cast<SpriteBackgroundMine*>(layer().spriteMain().get());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // The climb starts at the object itself, so the ancestor counts as within itself. A null
    // object, as from a touch that hits nothing, gives false.
    static bool fWithin(const plat::DisplayObject* dob, const plat::DisplayObject& ancestor) {
        for (; dob; dob = dob->parent())
            if (dob == &ancestor) return true;
        return false;
    }
    static double alphaLit(const SpriteBackgroundMine& screen) {
        const auto& on = screen.spriteOn();
        // A lit picture that is missing or not on display counts as dark, whatever its own alpha
        // says.
        return on && on->parent() ? on->alpha() : 0;
    }
    // Frames of 1/60 s on the virtual clock until `t` seconds after the start of the test.
    void advanceTo(double t) {
        // The clock only goes forward, and a moment already passed adds no frame. It may stop up
        // to one frame, 1/60 s, after t, which shifts a one-second fade by at most 0.017, well
        // within the tests' 0.05.
        for (; now < t - 1e-9; now += 1.0 / 60) hud.world.engine->step(1.0 / 60);
    }

    HudWorld hud;
    std::unique_ptr<Mine> mine;
    bool fHoldLit = false;
    std::vector<SpriteBackgroundOn::PictureCallback> rgpendingLit;
    double now = 0;
};

enum class Work { Tap, MinersSecond };

// Work at some moments, and how lit the mine is at others.
struct LitCase {
    const char* name;
    Work work;
    // Both lists must be in rising order, since the clock cannot go back.
    std::vector<double> rgtWork;
    std::vector<std::pair<double, double>> rgtAlpha;  // seconds, alpha
};
void PrintTo(const LitCase& c, std::ostream* os) { *os << c.name; }

class LitTest : public SpriteBackgroundOnTest, public ::testing::WithParamInterface<LitCase> {};

}  // namespace

TEST_P(LitTest, TheLitPictureFollowsTheWork) {
    const LitCase& c = GetParam();
    // Only these cases hire a miner, so in the tap cases nothing but the taps can light the mine.
    if (c.work == Work::MinersSecond) {
        fund(1e6, 10);
        ASSERT_TRUE(mine->addWorker());
    }
    auto& screen = show();
    ASSERT_TRUE(screen.fFullyLoaded());
    auto iwork = c.rgtWork.begin();
    auto ialpha = c.rgtAlpha.begin();
    while (iwork != c.rgtWork.end() || ialpha != c.rgtAlpha.end()) {
        // Merges the two lists by time, with work first when both fall on the same moment. In the
        // case with a tap at 2.5 s the check at 2.5 s therefore follows the tap, and still finds
        // 0.5 because no frame has passed since.
        const bool fWorkNext = iwork != c.rgtWork.end() && (ialpha == c.rgtAlpha.end() || *iwork <= ialpha->first);
        if (fWorkNext) {
            advanceTo(*iwork++);
            if (c.work == Work::Tap) screen.spriteClickable()->onTap();
            else TimerGlobalSeconds::advanceTime(1);
            continue;
        }
        advanceTo(ialpha->first);
        EXPECT_NEAR(alphaLit(screen), ialpha->second, 0.05) << "at " << ialpha->first << " s";
        ++ialpha;
    }
}

// The picture takes 1 s to light up, stays lit until 2 s after the last work, and goes dark in 1
// s. Taps at 0, 1.5 and 3 s thus put the start of the darkening at 5 s, with 0.5 at 5.5 s and 0
// from 6 s on. A tap at 2.5 s, halfway into the dark, brings it back to full and moves the next
// darkening to 4.5 s.
INSTANTIATE_TEST_SUITE_P(
    Work, LitTest,
    ::testing::Values(
        LitCase{"NothingLightsWithoutWork", Work::Tap, {}, {{0.5, 0}, {5, 0}}},
        LitCase{"ATapFadesItInOverASecondAndOutTwoSecondsLater", Work::Tap, {0},
                {{0.5, 0.5}, {1.05, 1}, {1.95, 1}, {2.5, 0.5}, {3.1, 0}, {6, 0}}},
        LitCase{"WorkThatKeepsComingKeepsItLit", Work::Tap, {0, 1.5, 3}, {{1.9, 1}, {4.9, 1}, {5.5, 0.5}, {6.1, 0}}},
        LitCase{"WorkWhileItGoesDarkLightsItAgain", Work::Tap, {0, 2.5}, {{2.5, 0.5}, {3.55, 1}, {4.45, 1}, {5.6, 0}}},
        LitCase{"TheMinersSecondLightsIt", Work::MinersSecond, {0}, {{1.05, 1}, {3.1, 0}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SpriteBackgroundOnTest, TheScreenTakesNoTouchesAndCountsAsLoadingUntilTheLitPictureIsIn) {
    fHoldLit = true;
    auto& screen = show();
    ASSERT_TRUE(screen.spriteClickable() && screen.spriteClickable()->parent()) << "the plain picture is in";
    const plat::Point middle = middleOf(*screen.spriteClickable());
    auto& touches = hud.world.engine->touches();
    EXPECT_FALSE(screen.fFullyLoaded());
    EXPECT_FALSE(layer().fCurrentScreenLoaded()) << "the layer takes no other screen yet";
    EXPECT_FALSE(fWithin(touches.hitTest(middle), screen)) << "a touch falls through the screen";
    const double before = Kresource::Stone.getValue();
    touches.began(1, middle, 0);
    // A full press and release while loading, to show that it mines nothing and not only that the
    // hit test misses.
    touches.ended(1, middle, 0.05);
    EXPECT_NEAR(Kresource::Stone.getValue(), before, 1e-9);

    ASSERT_EQ(rgpendingLit.size(), 1u);
    // Delivers the picture that was held back, which completes the loading within this call.
    rgpendingLit.front()(std::make_shared<plat::Quad>(300, 200));
    EXPECT_TRUE(screen.fFullyLoaded());
    EXPECT_EQ(touches.hitTest(middle), screen.spriteClickable()->getChildAt(0).get())
        << "the plain picture takes the touch, never the lit one over it";
    touches.began(1, middle, 0.1);
    touches.ended(1, middle, 0.15);
    EXPECT_NEAR(Kresource::Stone.getValue(), before + 3, 1e-9);
    EXPECT_TRUE(screen.fLit()) << "the touch lit the mine";
}

TEST_F(SpriteBackgroundOnTest, AReplacedScreenNoLongerFadesItsLitPicture) {
    auto& screen = show();
    screen.spriteClickable()->onTap();
    // Half a second after the tap the fade is under way, near 0.5. A fade still running would have
    // lit the picture fully and darkened it again by 5 s, so an unchanged alpha shows that the
    // cleanup stopped it.
    advanceTo(0.5);
    const double alpha = alphaLit(screen);
    screen.cleanup(false, false);
    advanceTo(5);
    EXPECT_NEAR(alphaLit(screen), alpha, 1e-9);
}
