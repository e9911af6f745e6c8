// The Halloween event's screens in the running game show the event's own pictures: on the home,
// the monster chooser and the Skeleton's fight, as a first-time player comes to them by taps,
// nothing shows the flat red picture that stands in for one the game could not have.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// The stand-in's own colour; no drawn picture has it, and its inside keeps it however it is scaled.
constexpr Uint8 kStandInRed = 240;

// Pixels of the stand-in's colour in a picture of the screen; -1 when the picture cannot be read.
int cStandInPixels(const std::filesystem::path& file) {
    SDL_Surface* read = IMG_Load(file.c_str());
    if (!read) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    if (!rgba) return -1;
    int count = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = row + 4 * x;
            if (p[0] == kStandInRed && p[1] == 0 && p[2] == 0) ++count;
        }
    }
    SDL_FreeSurface(rgba);
    return count;
}

class HalloweenPicturesEndToEnd : public testing::Test {
protected:
    // A picture of what shows, with no stand-in in it.
    void expectNoStandIn(ChildDriver& game, const std::string& screen) {
        drivertest::waitForDownloads(game);
        drivertest::ask(game, "wait 2");
        drivertest::photograph(game, setup, screen + ".png");
        EXPECT_EQ(cStandInPixels(setup.dir.path() / "screenshots" / (screen + ".png")), 0)
            << screen << " shows a stand-in picture: " << nlohmann::json(drivertest::textsOf(game)).dump();
    }
    // Okay on the mascot's note, however many lines it has.
    static void readMascot(ChildDriver& game) {
        drivertest::ask(game, "until OKAY 10");
        for (int i = 0; i < 5 && drivertest::fShows(game, "OKAY"); ++i) {
            drivertest::ask(game, "tap-text OKAY");
            drivertest::ask(game, "wait 1");
        }
    }

    GameSetup setup{"false"};
};

TEST_F(HalloweenPicturesEndToEnd, TheHomeTheChooserAndTheFightShowNoStandIn) {
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForNode(game, "SpriteJobInfoHomeHalloween")) << "the event's home";
    ASSERT_TRUE(drivertest::waitForNode(game, "ButtonBottom", "Special")) << "the event's bottom bar";
    readMascot(game);
    expectNoStandIn(game, "halloween_home");

    drivertest::ask(game, "tap-node ButtonTouchExtendable fight");
    ASSERT_TRUE(drivertest::waitForNode(game, "SpriteMenuMonster")) << "the chooser";
    expectNoStandIn(game, "halloween_chooser");

    bool fFight = false;
    for (int i = 0; i < 10 && !fFight; ++i) {
        drivertest::ask(game, "tap-text Skeletons");
        fFight = drivertest::waitForNode(game, "SpriteJobInfoMonster").has_value();
    }
    ASSERT_TRUE(fFight) << "the Skeleton's fight";
    readMascot(game);
    expectNoStandIn(game, "halloween_fight");
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
