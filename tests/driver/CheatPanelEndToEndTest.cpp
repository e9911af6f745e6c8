// The developer's cheat switch in the running game: the HUD shows its Cheat button only when the
// game is started with it, and the panel's buttons act at once; the Halloween event's HUD has its
// own, unseen in the corner, whose panel adds the event's buttons.
#include <gtest/gtest.h>

#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "HalloweenPlay.h"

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

TEST(CheatPanelEndToEnd, TheHalloweenHudsUnseenCheatButtonOpensThePanelWithTheEventsButtons) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto args = drivertest::halloween::gravenwickArgs(setup);
    args.push_back("--cheat");
    ChildDriver game(args);
    drivertest::halloween::startGravenwick(game, true);

    // Unseen, so tapped where the tree has it.
    const nlohmann::json tree = drivertest::treeOf(game);
    const nlohmann::json* cheat = drivertest::findNode(tree, "Button", "cheat");
    ASSERT_NE(cheat, nullptr);
    ask(game, drivertest::tapOn(*cheat));
    ask(game, "wait 1");
    ASSERT_TRUE(fShows(game, "Cheat Dlg"));
    const double before = drivertest::amountOf(game, "Bones");
    ASSERT_TRUE(fTapped(game, "ADD 100K BONES"));
    ask(game, "wait 1");
    EXPECT_NEAR(drivertest::amountOf(game, "Bones") - before, 100'000, 1e-6);
    EXPECT_TRUE(fShows(game, "Cheat Dlg")) << "the panel stays open";
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

TEST(CheatPanelEndToEnd, APlayersHalloweenHudHasNoCheatButton) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(drivertest::halloween::gravenwickArgs(setup));
    drivertest::halloween::startGravenwick(game, true);
    EXPECT_EQ(drivertest::findNode(drivertest::treeOf(game), "Button", "cheat"), nullptr);
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
