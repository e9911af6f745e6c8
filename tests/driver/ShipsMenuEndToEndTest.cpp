// The ships menu in the running game: the player's ships show in their kinds' slots, one at rest
// and one at sea counting down on the game's clock; the menu is photographed at asset scale 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "DriverTree.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::fHasNode;
using drivertest::findNode;
using drivertest::tapOn;

namespace {

// The texts shown under a node, depth first.
void collectTexts(const nlohmann::json& node, std::vector<std::string>& texts) {
    if (!node.value("visible", true)) return;
    if (node.contains("text")) texts.push_back(node.value("text", ""));
    if (!node.contains("children")) return;
    for (const auto& child : node.at("children")) collectTexts(child, texts);
}

// The countdown a slot shows, in seconds, if it shows one.
std::optional<int> secondsShown(const nlohmann::json& slot) {
    std::vector<std::string> texts;
    collectTexts(slot, texts);
    static const std::regex clock(R"((\d\d):(\d\d))");
    for (const std::string& text : texts) {
        std::smatch match;
        if (std::regex_match(text, match, clock)) return std::stoi(match[1]) * 60 + std::stoi(match[2]);
    }
    return std::nullopt;
}

std::optional<nlohmann::json> slotOf(ChildDriver& game, const std::string& name) {
    auto tree = game.ask("tree");
    if (!tree) return std::nullopt;
    const auto* slot = findNode(tree->at("tree"), "SpriteShipMenuSmall", name);
    if (!slot) return std::nullopt;
    return *slot;
}

}  // namespace

TEST(ShipsMenuEndToEnd, TheShipsMenuShowsARestingShipAndAShipAtSeaCountingDown) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(argsAtScale2(setup));
    ASSERT_TRUE(game.started());
    waitForHomePanel(game);
    waitForDownloads(game);

    ask(game, "ship Knarr");
    auto sailed = game.ask("ship Clipper 600");
    ASSERT_TRUE(sailed);
    ASSERT_TRUE(sailed->value("sailing", false)) << sailed->dump();
    const double secondsTrip = sailed->value("seconds", 0.0);
    ASSERT_GT(secondsTrip, 60);
    ASSERT_LT(secondsTrip, 3600);

    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* ships = findNode(tree->at("tree"), "ButtonBottom", "Ships");
    ASSERT_TRUE(ships);
    const auto& b = ships->at("bounds");
    ask(game, "tap " + std::to_string(b[0].get<double>() + b[2].get<double>() / 2) + " " +
                  std::to_string(b[1].get<double>() + b[3].get<double>() / 2));
    ask(game, "until Resting... 5");

    const auto resting = slotOf(game, "slot Knarr 0");
    ASSERT_TRUE(resting) << "the Knarr's first slot holds the ship";
    EXPECT_FALSE(secondsShown(*resting)) << "a ship at rest shows no time";
    ASSERT_TRUE(slotOf(game, "slot Knarr 1")) << "and a free place beside it";

    // The slot's information comes with the ship's picture, which loads over a few frames.
    std::optional<int> before;
    for (int i = 0; i < 120 && !before; ++i) {
        if (const auto atSea = slotOf(game, "slot Clipper 0")) before = secondsShown(*atSea);
        if (!before) ask(game, "wait 0.25");
    }
    ASSERT_TRUE(before) << "the ship at sea shows its time left";
    EXPECT_LE(*before, static_cast<int>(secondsTrip));
    ask(game, "wait 5");
    const auto later = slotOf(game, "slot Clipper 0");
    ASSERT_TRUE(later);
    const auto after = secondsShown(*later);
    ASSERT_TRUE(after);
    EXPECT_LT(*after, *before) << "the countdown runs on the game's clock";

    photograph(game, setup, "ships_menu_scale2.png");
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
