/*
 * Drives DisplayH's menu loading and its mute button on a test device with a local server. The
 * menu's state is static and outlives a test, so the fixture clears it before and after each one.
 * A loading test installs all pictures but the settings gear, starts the load and runs frames
 * until it finishes; whether the server has the gear decides between the real picture and a
 * placeholder. The mute test needs no menu load and works on the sound state that Settings and
 * Ksound share with the rest of the program.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "AssetTestEnv.h"
#include "assets/Ksound.h"
#include "data/Settings.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/ui/CheckBox.h"

namespace {

class MenuAssets : public assettest::Device {
protected:
    // Everything but the settings gear, as a download pass leaves it.
    void installMenu() {
        namespace fs = std::filesystem;
        fs::create_directories(app() / "xml/ui");
        fs::copy_file(fs::path(GAME_APP_DIR) / "xml/ui/menu.xml", app() / "xml/ui/menu.xml");
        // The settings picture is left out on purpose, so a load has to go to the server for it.
        for (const char* file : {"menu", "close", "mute", "play", "select", "Dialog"})
            install("assets2/ui/" + std::string(file) + ".png");
    }
    // The base must come first, since it prepares the device the menu loads from.
    void SetUp() override {
        Device::SetUp();
        DisplayH::resetMenuForTests();
    }
    void TearDown() override {
        DisplayH::resetMenuForTests();
        Device::TearDown();
    }
};

}  // namespace

TEST_F(MenuAssets, TheDrawnMenuPicturesLoadAtTheDeviceScaleAndAMissingOneIsFetched) {
    installMenu();
    startServer();
    serve("assets2/ui/settings.png");

    int cfirst = 0, csecond = 0;
    DisplayH::loadMenuAssets([&] { ++cfirst; });
    DisplayH::loadMenuAssets([&] { ++csecond; });
    // The gear is still to be fetched, so the load cannot have finished within the calls.
    EXPECT_FALSE(DisplayH::fMenuLoaded());
    ASSERT_TRUE(runUntil([] { return DisplayH::fMenuLoaded(); }));
    EXPECT_EQ(cfirst, 1);
    EXPECT_EQ(csecond, 1) << "a load asked for while one runs shares it";

    // Scale-1 sizes halved at asset scale 2, from the atlas and from the single pictures.
    const struct {
        const char* name;
        double width, height;
    } pictures[] = {
        {"Button_Primary", 426, 119}, {"Button_Arrow", 120, 160}, {"Button_Skills", 200, 200}, {"Gem", 128, 128},
        {"Menu_Resources_Check", 120, 120}, {"Menu_Resources_X", 120, 120}, {"close", 140, 140}, {"settings", 160, 160},
        {"mute", 160, 160}, {"play", 160, 160}, {"select", 120, 120}, {"Dialog", 1345, 563},
    };
    for (const auto& picture : pictures) {
        const auto texture = DisplayH::menuTexture(picture.name);
        ASSERT_NE(texture, nullptr) << picture.name;
        // Half sizes can end in .5, so one pixel of slack is allowed: Button_Primary's height of
        // 119 gives 59.5, rounded to 60.
        EXPECT_NEAR(texture->width(), std::round(picture.width / 2), 1) << picture.name;
        EXPECT_NEAR(texture->height(), std::round(picture.height / 2), 1) << picture.name;
    }
    EXPECT_EQ(DisplayH::menuTexture("mute"), DisplayH::menuTexture("mute")) << "the loaded picture is held, not drawn anew";

    std::shared_ptr<plat::Button> settings;
    // No frames run between this call and the check, so the button must be handed over within the
    // call.
    DisplayH::makeButtonSettings([&](std::shared_ptr<plat::Button> button) { settings = std::move(button); });
    ASSERT_NE(settings, nullptr) << "loaded: at once";
    EXPECT_NEAR(settings->width(), 80, 1);
}

// The server runs but does not offer the gear, so its download fails. The failure must neither
// block the callback nor touch the other pictures: close is still 140 / 2 = 70 wide.
TEST_F(MenuAssets, APictureMissingOnTheServerTooLeavesAPlaceholderAndTheMenuStillLoads) {
    installMenu();
    startServer();
    bool fDone = false;
    DisplayH::loadMenuAssets([&] { fDone = true; });
    ASSERT_TRUE(runUntil([&] { return fDone; }));
    EXPECT_TRUE(DisplayH::fMenuLoaded());
    EXPECT_EQ(DisplayH::menuTexture("settings")->width(), 12) << "the red placeholder";
    EXPECT_NEAR(DisplayH::menuTexture("close")->width(), 70, 1);
}

TEST_F(MenuAssets, MutingSoundStopsTheAmbientLoopsAndUnmutingStartsNone) {
    startServer();
    install("sound/sfxlib/fountain.mp3");
    Settings& settings = Settings::inst();
    // The setting belongs to the whole program, so it is put back at the end.
    const bool fBefore = settings.fMuteSound;
    settings.fMuteSound = false;
    Ksound::setFMuteSound(false);
    auto group = DisplayH::makeButtonMute(false);
    // The checkbox is the group's first child; the raw pointer is valid only while group holds it.
    auto* check = dynamic_cast<plat::CheckBox*>(group->getChildAt(0).get());
    ASSERT_NE(check, nullptr);
    Ksound::Fountain.playLoopAmbient();
    ASSERT_TRUE(Ksound::Fountain.fPlaying());
    check->setSelected(true);
    EXPECT_TRUE(Ksound::fNoAmbient());
    EXPECT_FALSE(Ksound::Fountain.fPlaying());
    check->setSelected(false);
    // Unmuting lifts the mute but leaves ambient sound off, so the loop stopped above does not
    // come back by itself.
    EXPECT_TRUE(Ksound::fNoAmbient());
    EXPECT_FALSE(Ksound::Fountain.fPlaying());
    EXPECT_FALSE(Ksound::fMuteSound());
    Ksound::stopAllAmbient();
    settings.fMuteSound = fBefore;
}
