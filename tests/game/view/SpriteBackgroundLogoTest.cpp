/*
 * Puts the logo screen on the shared scene layer and checks its bob, its wait for an event's own
 * logo, and its loading from the device's folders. A test enters through goHome, then advances the
 * world's engine so that loading and animation move on. Much of the state is static (the current
 * event, the asset host's juggler, the logo source, the app's folders), so the fixtures set it
 * before a test and clear or restore it afterwards. The last fixture gives up the instant pictures
 * and lets the logo come from files in a temporary folder.
 */
#include "view/backscreen/SpriteBackgroundLogo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>

#include "HudWorld.h"
#include "SceneLayerFixture.h"
#include "app/FileH.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextureSource.h"
#include "platform/files/Files.h"
#include "special/Kspecialevent.h"
#include "support/TempDir.h"
#include "support/Waiting.h"
#include "view/backscreen/SpriteScreenBack.h"

namespace {

std::shared_ptr<plat::Texture> blank(int width, int height) {
    return plat::Texture::fromSource(plat::TextureSource::blank(width, height));
}

class SpriteBackgroundLogoTest : public SceneLayerTest {
protected:
    void SetUp() override {
        SceneLayerTest::SetUp();
        giveScenePicturesAtOnce();
        // The juggler belongs to this test's engine, which dies with hud, so TearDown has to
        // withdraw it from the static host.
        AssetHost::setJuggler(&hud.world.engine->juggler());
    }
    void TearDown() override {
        // The event objects are static and outlive the test. A test may leave assetmanUI pointing
        // at its local AssetStore, which is already destroyed by now, so the pointer must be
        // cleared before the next test.
        Kspecialevent::current = nullptr;
        Kspecialevent::Halloween.fHasLogo = false;
        Kspecialevent::Halloween.assetmanUI = nullptr;
        layer().reset();
        AssetHost::setJuggler(nullptr);
        SceneLayerTest::TearDown();
    }
    std::shared_ptr<SpriteBackgroundLogo> goHome() {
        layer().addSpriteBackgroundLogo(hud.context, [] { layer().fCallbackCalled = true; });
        auto screen = std::dynamic_pointer_cast<SpriteBackgroundLogo>(layer().spriteMain());
        // A screen of another type is reported here and comes back as null.
        EXPECT_TRUE(screen);
        return screen;
    }
    // Frames until the screen has all of its pictures.
    bool waitLoaded(const SpriteBackgroundLogo& screen) {
        // Each round advances the world by 0.05 s and then looks again. Callers assert the result
        // before they touch the logo.
        return testsupport::waitUntil([&] { return screen.fFullyLoaded(); }, [this] { hud.world.advance(0.05); });
    }

    HudWorld hud;
};

struct BobCase {
    const char* name;
    double periods;  // seconds elapsed, in bob periods of 2 pi s
    double sine;     // where the logo then is, in bob heights above its middle
    friend void PrintTo(const BobCase& c, std::ostream* os) { *os << c.name; }
};

class LogoBobTest : public SpriteBackgroundLogoTest, public ::testing::WithParamInterface<BobCase> {};

TEST_P(LogoBobTest, TheLogoRisesAndFallsFortyUnitsOnThePeriodOfTwoPiSeconds) {
    const auto screen = goHome();
    ASSERT_TRUE(waitLoaded(*screen));
    const auto& logo = screen->imageLogo();
    ASSERT_TRUE(logo);
    EXPECT_NEAR(logo->x(), (StageHelper::stageWidth() - logo->width()) / 2, 1e-6) << "centred";
    const double y0 = 0.3 * StageHelper::stageHeight();
    EXPECT_NEAR(screen->yBase(), y0, 1e-9);

    // The bob counts the frames' seconds from the logo's arrival on.
    const double seconds = GetParam().periods * 2 * std::numbers::pi;
    // Whole frames first, then one shorter step for the rest. A quarter period is 1.5708 s: 94
    // frames make 1.5667 s and the last step adds about 0.0041 s, so the check falls on the peak
    // itself.
    const double dt = 1.0 / 60;
    double t = 0;
    while (t + dt <= seconds + 1e-9) {
        hud.world.engine->step(dt);
        t += dt;
    }
    if (seconds - t > 1e-9) {
        hud.world.engine->step(seconds - t);
        t = seconds;
    }
    const double dyBob = SpriteBackgroundLogo::dyBob / AssetScale::scale();
    EXPECT_NEAR(logo->y(), y0 + GetParam().sine * dyBob, 1e-3 * dyBob);
}

// The third value is the sine of the elapsed angle: an eighth of a period is pi/4, whose sine is
// sqrt(0.5), about 0.707. OneAndAQuarter repeats Quarter one period later, so a bob that stops or
// drifts after its first round fails.
INSTANTIATE_TEST_SUITE_P(OverTwoPeriods, LogoBobTest,
                         ::testing::Values(BobCase{"Quarter", 0.25, 1}, BobCase{"Half", 0.5, 0},
                                           BobCase{"ThreeQuarters", 0.75, -1}, BobCase{"Whole", 1, 0},
                                           BobCase{"OneAndAQuarter", 1.25, 1}, BobCase{"Eighth", 0.125, std::sqrt(0.5)}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(SpriteBackgroundLogoTest, TheBobStopsWhenTheScreenLeaves) {
    const auto screen = goHome();
    ASSERT_TRUE(waitLoaded(*screen));
    const std::size_t cRunning = hud.world.engine->juggler().size();
    layer().reset();
    hud.world.advance(0.5);
    EXPECT_LT(hud.world.engine->juggler().size(), cRunning);
    // The local shared pointer keeps the screen alive after the layer has let it go, so the logo's
    // position can still be read.
    const double y = screen->imageLogo()->y();
    hud.world.advance(0.5);
    EXPECT_EQ(screen->imageLogo()->y(), y);
}

TEST_F(SpriteBackgroundLogoTest, DuringAnEventTheScreenWaitsForTheEventsLogoAndHoldsOtherScreensBack) {
    int cLogoFile = 0;
    // This source would answer at once, so a count of 0 at the end shows that the screen did not
    // ask for it while the event was on.
    SpriteBackgroundLogo::logoSource = [&](auto callback) {
        ++cLogoFile;
        callback(blank(500, 200));
    };
    Kspecialevent::current = &Kspecialevent::Halloween;
    Kspecialevent::Halloween.fHasLogo = true;
    const auto screen = goHome();
    hud.world.advance(1);
    EXPECT_FALSE(screen->fFullyLoaded()) << "no pictures of the event yet";
    AssetStore store;
    Kspecialevent::Halloween.assetmanUI = &store;
    hud.world.advance(1);
    EXPECT_FALSE(screen->fFullyLoaded()) << "the event's pictures hold no logo yet";
    EXPECT_FALSE(layer().fCurrentScreenLoaded());

    // Two textures under different names, compared by pointer below, so taking the standalone logo
    // would show.
    const auto logo = blank(300, 120), logoStandalone = blank(310, 130);
    store.addTexture("logo", logo);
    store.addTexture("logoStandalone", logoStandalone);
    // Two retry intervals leave room for at least one more look at the store, wherever between two
    // looks the screen stands now.
    hud.world.advance(SpriteBackgroundLogo::secondsRetryEventLogo * 2);
    ASSERT_TRUE(screen->fFullyLoaded());
    ASSERT_TRUE(screen->imageLogo());
    EXPECT_EQ(screen->imageLogo()->texture(), logo) << "the base game takes the event's plain logo";
    EXPECT_EQ(cLogoFile, 0) << "the game's own logo is not loaded";
}

// The logo read from the device's folders, as in the game.
class LogoFileTest : public SpriteBackgroundLogoTest {
protected:
    void SetUp() override {
        SpriteBackgroundLogoTest::SetUp();
        // This has to follow the base SetUp, which installs the instant pictures; clearing the
        // source sends the logo through the files.
        SpriteBackgroundLogo::logoSource = {};
        dirsBefore = {FileH::files().appDir(), FileH::files().dataDir()};
        // Nothing here puts a logo under either folder, so a test without installLogo starts with
        // none.
        FileH::setAppDir(dir.path() / "app");
        FileH::setDataDir(dir.path());
    }
    void TearDown() override {
        SpriteBackgroundLogoTest::TearDown();
        FileH::setAppDir(dirsBefore.first);
        FileH::setDataDir(dirsBefore.second);
    }
    void installLogo() {
        const std::string relative = AssetScale::Large.folder() + "/ui/logo.png";
        // The relative path is the same in the served folder and in the download folder. The
        // target is fresh for each test, so copy_file meets no existing file.
        const std::filesystem::path to = FileH::files().downloadDir() / relative;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(GAME_SERVED_DIR) / relative, to);
    }

    testsupport::TempDir dir;
    std::pair<std::filesystem::path, std::filesystem::path> dirsBefore;
};

TEST_F(LogoFileTest, TheLogoFileOfTheLargeScaleIsShown) {
    installLogo();
    const auto screen = goHome();
    ASSERT_TRUE(waitLoaded(*screen));
    ASSERT_TRUE(screen->imageLogo());
    // The next test shows that imageLogo exists even without a file, so the width is what proves
    // that the picture was read.
    EXPECT_GT(screen->imageLogo()->width(), 100);
}

TEST_F(LogoFileTest, AMissingLogoThatCannotBeFetchedStillLetsTheScreenFinishLoading) {
    const auto screen = goHome();
    ASSERT_TRUE(waitLoaded(*screen));
    ASSERT_TRUE(screen->imageLogo());
    EXPECT_TRUE(layer().fCurrentScreenLoaded()) << "other screens can follow";
}

}  // namespace
