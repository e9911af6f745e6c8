// A game started with a seed draws the same as another started with it: what taps find and break
// and how new cities price their goods do not change from run to run, so no dialog of a find
// comes up unforeseen in a test.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// The kinds a tap's loot may be.
constexpr const char* rgstone[] = {"Gem", "Mine", "Sheep", "City", "Sailing", "Common Power", "Rare Power", "Majestic Power"};

// The taps of a run of single taps on the one chest held that broke one of its locks.
nlohmann::json breaksOfTappingAChest(ChildDriver& game) {
    drivertest::ask(game, "give-chest Common");
    auto tree = game.ask("tree");
    const auto* option = tree ? drivertest::findNode(tree->at("tree"), "ButtonBottom", "Treasure") : nullptr;
    EXPECT_TRUE(option);
    if (!option) return {};
    drivertest::ask(game, drivertest::tapOn(*option));
    EXPECT_TRUE(drivertest::waitForText(game, "Common Chest"));
    const auto row = drivertest::waitForNode(game, "ItemRendererListTreasure");
    EXPECT_TRUE(row);
    if (!row) return {};
    drivertest::ask(game, *row);
    const auto chest = drivertest::waitForNode(game, "Sprite", "treasureChest");
    EXPECT_TRUE(chest);
    if (!chest) return {};
    nlohmann::json breaks = nlohmann::json::array();
    int cLock = 3;
    for (int i = 0; i < 400; ++i) {
        drivertest::ask(game, "tap-repeat" + chest->substr(3) + " 1");
        auto chests = game.ask("chests");
        const int cLeft = chests && !chests->at("chests").empty() ? chests->at("chests").front().value("locks", 0) : 0;
        if (cLeft < cLock) breaks.push_back(i);
        cLock = cLeft;
        if (cLock == 0) break;
    }
    return breaks;
}

// A new game in its own folder finds two cities by ship, taps the tree and then a chest: the
// cities' prices, the stones it holds of every kind a tap finds, the artifacts it owns and the
// taps that broke the chest's locks.
nlohmann::json drawsOfARun(const GameSetup& setup, const std::string& data) {
    ChildDriver game(setup.args(data));
    EXPECT_TRUE(game.started());
    drivertest::waitForHomePanel(game);
    drivertest::waitForDownloads(game);
    // A scene shown draws the stream's new seed from the seeded source: what came before, as long
    // as the downloads took in real time, is left behind.
    drivertest::ask(game, "job Lumber");
    const auto tapTree = drivertest::waitForNode(game, "SpriteClickable");
    EXPECT_TRUE(tapTree) << "the tree is on the scene";
    if (!tapTree) return {};
    nlohmann::json draws;
    drivertest::ask(game, "ship Knarr 5000");
    drivertest::ask(game, "ship Knarr 9000");
    auto cities = game.ask("cities");
    draws["cities"] = cities ? *cities : nlohmann::json();

    for (int second = 0; second < 40; ++second) {
        // The Lumber leaves room for the next taps: a full supply refuses them.
        if (const double held = drivertest::amountOf(game, "Lumber"); held > 0)
            drivertest::ask(game, "give Lumber " + std::to_string(-held));
        drivertest::ask(game, "tap-repeat" + tapTree->substr(3) + " 10");
        drivertest::closeArtifactFound(game);
    }
    for (const char* kind : rgstone) {
        auto answer = game.ask(std::string("stone 0 ") + kind);
        draws["stones"][kind] = answer ? answer->value("count", -1) : -1;
    }
    auto artifacts = game.ask("artifacts");
    draws["artifacts"] = artifacts ? *artifacts : nlohmann::json();
    draws["breaks"] = breaksOfTappingAChest(game);
    game.ask("quit");
    return draws;
}

}  // namespace

TEST(SeededRunsEndToEnd, TwoNewGamesWithTheSameSeedDrawTheSameOnTheSamePlay) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    const nlohmann::json first = drawsOfARun(setup, "first");
    const nlohmann::json second = drawsOfARun(setup, "second");
    ASSERT_FALSE(first.is_null());
    EXPECT_EQ(first, second) << first.dump() << "\n" << second.dump();
}
