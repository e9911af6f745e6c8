// The home panel's account buttons against the local game server: a guest registers through the
// panel, which then offers only the log-out, and logging out leaves a guest game again.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

void expectGuestButtons(ChildDriver& game) {
    EXPECT_TRUE(fShows(game, "REGISTER"));
    EXPECT_TRUE(fShows(game, "LOAD GAME"));
    EXPECT_FALSE(fShows(game, "LOG OUT"));
}

}  // namespace

TEST(HomePanelEndToEnd, AGuestRegistersThroughThePanelAndLogsOutBackToAGuestGame) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitForHomePanel(game);
    expectGuestButtons(game);

    waitForDownloads(game);
    ask(game, "tap-text REGISTER");
    ask(game, "until \"Create Account\" 2");
    ask(game, "type bea@example.com");
    ask(game, "key Tab");
    ask(game, "type secret1");
    ask(game, "key Tab");
    ask(game, "type secret1");
    ask(game, "key Return");
    // Server replies come in real time while the game's clock is virtual: a long virtual limit.
    ask(game, "until \"Your Email has been registered!  You can now play your game from multiple devices\" 3600");
    ask(game, "tap-text OK");
    ask(game, "until \"LOG OUT\" 5");
    EXPECT_FALSE(fShows(game, "REGISTER"));
    EXPECT_FALSE(fShows(game, "LOAD GAME"));
    EXPECT_TRUE(fShows(game, "bea@example.com"));

    ask(game, "tap-text \"LOG OUT\"");
    ask(game, "until \"Are you sure you want to log out of this account?  You can log back in at a later time.\" 5");
    ask(game, "tap-text YES");
    ask(game, "until \"LOAD GAME\" 3600");
    expectGuestButtons(game);
    EXPECT_FALSE(fShows(game, "bea@example.com"));
    EXPECT_FALSE(fShows(game, "There was a problem logging out of your account."));
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// Its pictures already at hand, a saved game's next start opens on the home panel as the first did.
TEST(HomePanelEndToEnd, ASecondStartOpensOnTheHomePanelToo) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        waitForHomePanel(game);
        waitForDownloads(game);
        ask(game, "wait 10");
        ask(game, "quit");
        ASSERT_EQ(game.waitExit(), 0);
    }
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    // Start-up waits on server replies, which come in real time: a long virtual limit.
    ask(game, "until REGISTER 3600");
    expectGuestButtons(game);
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

struct ScreenSize {
    const char* size;
    const char* suffix;
    friend void PrintTo(const ScreenSize& c, std::ostream* os) { *os << c.size; }
};

class HomeScreenshot : public ::testing::TestWithParam<ScreenSize> {};

// The home screen photographs at each size.
TEST_P(HomeScreenshot, TheHomeScreenWithItsPanelIsPhotographed) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.back() = GetParam().size;
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    waitForHomePanel(game);
    waitForDownloads(game);
    ask(game, "wait 2");
    photograph(game, setup, std::string("home_") + GetParam().suffix + ".png");
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(TwoScales, HomeScreenshot,
                         ::testing::Values(ScreenSize{"800x1280", "scale2"}, ScreenSize{"480x800", "scale4"}),
                         [](const auto& each) { return std::string(each.param.suffix); });
