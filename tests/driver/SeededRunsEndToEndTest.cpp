// A game started with a seed draws the same as another started with it: what the taps of a scene
// find does not change from run to run, so no dialog of a find comes up unforeseen in a test.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// The kinds a tap's loot may be.
constexpr const char* rgstone[] = {"Gem", "Mine", "Sheep", "City", "Sailing", "Common Power", "Rare Power", "Majestic Power"};

// A new game in its own folder taps the tree for a while: the stones it then holds of every kind
// a tap finds, and the artifacts it owns.
nlohmann::json findsOfTappingTheTree(const GameSetup& setup, const std::string& data) {
    ChildDriver game(setup.args(data));
    EXPECT_TRUE(game.started());
    drivertest::waitForHomePanel(game);
    drivertest::ask(game, "job Lumber");
    const auto tapTree = drivertest::waitForNode(game, "SpriteClickable");
    EXPECT_TRUE(tapTree) << "the tree is on the scene";
    if (!tapTree) return {};
    nlohmann::json finds;
    for (int second = 0; second < 40; ++second) {
        // The Lumber leaves room for the next taps: a full supply refuses them.
        if (const double held = drivertest::amountOf(game, "Lumber"); held > 0)
            drivertest::ask(game, "give Lumber " + std::to_string(-held));
        drivertest::ask(game, "tap-repeat" + tapTree->substr(3) + " 10");
        drivertest::closeArtifactFound(game);
    }
    for (const char* kind : rgstone) {
        auto answer = game.ask(std::string("stone 0 ") + kind);
        finds["stones"][kind] = answer ? answer->value("count", -1) : -1;
    }
    auto artifacts = game.ask("artifacts");
    finds["artifacts"] = artifacts ? *artifacts : nlohmann::json();
    game.ask("quit");
    return finds;
}

}  // namespace

TEST(SeededRunsEndToEnd, TwoNewGamesWithTheSameSeedFindTheSameOnTheSameTaps) {
    GameSetup setup(std::nullopt);
    ASSERT_EQ(setup.server.error(), "");
    const nlohmann::json first = findsOfTappingTheTree(setup, "first");
    const nlohmann::json second = findsOfTappingTheTree(setup, "second");
    ASSERT_FALSE(first.is_null());
    EXPECT_EQ(first, second) << first.dump() << "\n" << second.dump();
}
