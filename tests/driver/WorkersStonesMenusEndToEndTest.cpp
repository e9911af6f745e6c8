// The workers and stones menus in the running game: Remove All stops the coin the workers cost,
// and a power stone used from the stones menu starts its badge in the HUD.
#include <gtest/gtest.h>

#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

double coin(ChildDriver& game) {
    auto answer = game.ask("amount Coin");
    return answer && answer->contains("value") ? answer->at("value").get<double>() : -1;
}

// Whether the tree holds a shown object of that type.
bool fShowsNode(const nlohmann::json& node, const std::string& type) {
    if (!node.value("visible", true)) return false;
    if (node.value("type", "") == type) return true;
    if (!node.contains("children")) return false;
    for (const auto& child : node.at("children"))
        if (fShowsNode(child, type)) return true;
    return false;
}

bool fBadgeShown(ChildDriver& game) {
    auto tree = game.ask("tree");
    return tree && fShowsNode(tree->at("tree"), "SpriteKstonePower");
}

}  // namespace

TEST(WorkersStonesMenusEndToEnd, RemoveAllStopsTheCoinAndAPowerStoneUsedFromTheMenuStartsItsBadge) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(argsAtScale2(setup));
    ASSERT_TRUE(game.started());
    // Start-up waits on server replies, which come in real time: a long virtual limit.
    ask(game, "until REGISTER 3600");
    waitForDownloads(game);

    ask(game, "give Coin 100000");
    ask(game, "give Population 50");
    auto hired = game.ask("hire Lumber 3");
    ASSERT_TRUE(hired);
    ASSERT_EQ(hired->value("workers", 0), 3) << hired->dump();
    const double coinHired = coin(game);
    ask(game, "wait 3");
    EXPECT_LT(coin(game), coinHired) << "the workers are paid";

    ask(game, "menu workers");
    ask(game, "wait 1");
    EXPECT_TRUE(fShows(game, "Lumber"));
    photograph(game, setup, "workers_menu_scale2.png");
    ask(game, "tap-text \"REMOVE ALL\"");
    ask(game, "wait 1");
    const double coinRemoved = coin(game);
    ask(game, "wait 5");
    EXPECT_EQ(coin(game), coinRemoved) << "no worker is left to pay";
    EXPECT_TRUE(fShows(game, "Coin Used Per Second: 0"));

    EXPECT_FALSE(fBadgeShown(game));
    ask(game, "stone 1 Common Power");
    ask(game, "menu stones");
    ask(game, "wait 1");
    photograph(game, setup, "stones_menu_scale2.png");
    ask(game, "tap-text USE");
    ask(game, "wait 2");
    EXPECT_TRUE(fBadgeShown(game)) << "the power stone runs";
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
