// The treasure menu in the running game: a chest given to the player shows in the menu the bottom
// bar opens, and tapping it in the chest view breaks its locks until it opens and leaves the player.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "DriverTree.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::findNode;
using drivertest::findKey;
using drivertest::tapOn;

namespace {


double cOpenedSaved(ChildDriver& game) {
    auto saved = game.ask("save");
    const auto* count = saved ? findKey(saved->at("save"), "cTreasureOpened") : nullptr;
    return count && count->is_number() ? count->get<double>() : 0;
}

std::size_t cChests(ChildDriver& game) {
    auto chests = game.ask("chests");
    return chests ? chests->at("chests").size() : 0;
}

// The middle of the chest picture in the chest view, once the picture is in.
std::optional<std::pair<double, double>> chestCentre(ChildDriver& game) {
    auto tree = game.ask("tree");
    const auto* chest = tree ? findNode(tree->at("tree"), "Sprite", "treasureChest") : nullptr;
    if (!chest) return std::nullopt;
    const auto& b = chest->at("bounds");
    if (b[2].get<double>() <= 0 || b[3].get<double>() <= 0) return std::nullopt;
    return std::make_pair(b[0].get<double>() + b[2].get<double>() / 2, b[1].get<double>() + b[3].get<double>() / 2);
}

}  // namespace

TEST(TreasureMenuEndToEnd, AChestGivenShowsInTheMenuAndTapsOpenIt) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitReady(game);
    ask(game, "give-chest Common");
    ASSERT_EQ(cChests(game), 1u);
    const double cOpenedBefore = cOpenedSaved(game);

    closeInterruptions(game);
    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* option = findNode(tree->at("tree"), "ButtonBottom", "Treasure");
    ASSERT_TRUE(option);
    ask(game, tapOn(*option));
    // The rows come once the chest pictures are in.
    EXPECT_TRUE(waitForText(game, "Common Chest"));
    EXPECT_TRUE(fShows(game, "Locks: 3 / 3"));

    closeInterruptions(game);
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* row = findNode(tree->at("tree"), "ItemRendererListTreasure");
    ASSERT_TRUE(row);
    ask(game, tapOn(*row));
    // About 375 counted taps open a common chest; the limit leaves ample room for a slow stream.
    // The chest's picture may still be on its way, and a tap may find an artifact whose dialog
    // covers the chest, so every round looks at the screen again before it taps.
    for (int round = 0; round < 120 && cChests(game) > 0; ++round) {
        closeInterruptions(game);
        const auto centre = chestCentre(game);
        if (!centre) {
            ask(game, "wait 1");
            continue;
        }
        ask(game, "tap-repeat " + std::to_string(centre->first) + " " + std::to_string(centre->second) + " 100");
    }
    EXPECT_EQ(cChests(game), 0u) << "on screen: " << nlohmann::json(drivertest::textsOf(game)).dump();
    ask(game, "wait 1");
    EXPECT_FALSE(fShows(game, "Locks: 3 / 3")) << "the menu has closed for the reveal";
    EXPECT_EQ(cOpenedSaved(game), cOpenedBefore + 1) << "the save counts the opened chest";
}
