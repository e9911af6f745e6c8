// The developer's cheat switch in the running game: the HUD shows its Cheat button only when the
// game is started with it, and the panel's buttons act at once.
#include <gtest/gtest.h>

#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

bool fTapped(ChildDriver& game, const std::string& text) {
    auto answer = game.ask("tap-text \"" + text + "\"");
    return answer && answer->value("found", false);
}

double coin(ChildDriver& game) {
    auto answer = game.ask("amount Coin");
    return answer && answer->contains("value") ? answer->at("value").get<double>() : -1;
}

}  // namespace

TEST(CheatPanelEndToEnd, WithTheSwitchOnTheCheatButtonOpensThePanelWhoseCoinButtonPays) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.push_back("--cheat");
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    // Start-up waits on server replies, which come in real time: a long virtual limit.
    ask(game, "until REGISTER 3600");
    waitForDownloads(game);

    ASSERT_TRUE(fTapped(game, "CHEAT"));
    ask(game, "wait 1");
    EXPECT_TRUE(fShows(game, "Cheat Dlg"));
    photograph(game, setup, "cheat_panel.png");
    const double before = coin(game);
    ASSERT_TRUE(fTapped(game, "ADD 100,000 COIN"));
    ask(game, "wait 1");
    EXPECT_NEAR(coin(game) - before, 100'000, 1e-6);
    EXPECT_TRUE(fShows(game, "Cheat Dlg")) << "the panel stays open";
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
