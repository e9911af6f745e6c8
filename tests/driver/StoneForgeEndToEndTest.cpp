// The stone forges in the running game, opened by a player's taps: the Stones menu forges Rare
// Power stones from Gem stones at 2 each, and the Gem Forge artifact, opened from the treasure
// menu's artifact shelves, turns a stone dragged onto it into a Gem stone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "DriverPlay.h"

using drivertest::ChildDriver;
using drivertest::fHasNode;
using drivertest::findNode;
using drivertest::GameSetup;
using drivertest::shownNode;
using drivertest::tapOn;
using drivertest::treeOf;

namespace {

int count(ChildDriver& game, const std::string& kind) {
    auto answer = game.ask("stone 0 " + kind);
    return answer && answer->contains("count") ? answer->at("count").get<int>() : -1;
}

void tapNode(ChildDriver& game, const std::string& type, const std::string& name = "") {
    const auto tree = treeOf(game);
    const auto* node = findNode(tree, type, name);
    ASSERT_NE(node, nullptr) << type << " " << name;
    ask(game, tapOn(*node));
    ask(game, "wait 1");
}

// Waits while the dialog's pictures come, which may be fetched in real time.
bool fShowsDialog(ChildDriver& game, const std::string& type, int cTry = 300) {
    for (int i = 0; i < cTry; ++i) {
        if (fHasNode(treeOf(game), type)) return true;
        game.ask("wait 0.2");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// Taps the menu's tab at that index.
void tapTab(ChildDriver& game, std::size_t index) {
    const auto tree = treeOf(game);
    const auto* tabbar = findNode(tree, "TabBar");
    ASSERT_NE(tabbar, nullptr);
    ask(game, tapOn(tabbar->at("children").at(index)));
    ask(game, "wait 1");
}

// Taps the forge button of the stones list's row of that name.
void tapTradeOfRow(ChildDriver& game, const std::string& name) {
    const auto tree = treeOf(game);
    std::function<const nlohmann::json*(const nlohmann::json&)> rowOf = [&](const nlohmann::json& node) -> const nlohmann::json* {
        if (node.is_object() && node.value("type", "") == "ItemRendererListStone") {
            const auto* label = findNode(node, "TextField", "stoneName");
            return label && label->value("text", "") == name ? &node : nullptr;
        }
        if (!node.is_object() || !node.contains("children") || !node.at("children").is_array()) return nullptr;
        for (const auto& child : node.at("children"))
            if (const auto* found = rowOf(child)) return found;
        return nullptr;
    };
    const auto* row = rowOf(tree);
    ASSERT_NE(row, nullptr) << name;
    const auto* button = findNode(*row, "Button", name == "Bonus Level Up!" ? "levelupTrade" : "stoneTrade");
    ASSERT_NE(button, nullptr) << name;
    ask(game, tapOn(*button));
    ask(game, "wait 1");
}

// The middle of a node's bounds on the stage.
std::string middleOf(const nlohmann::json& node) {
    const auto& b = node.at("bounds");
    return std::to_string(b[0].get<double>() + b[2].get<double>() / 2) + " " +
           std::to_string(b[1].get<double>() + b[3].get<double>() / 2);
}

// Taps the up arrow of every wheel of the forge's chooser `times` times.
void chooseAmount(ChildDriver& game, int times) {
    const auto tree = treeOf(game);
    const auto* flipper = findNode(tree, "SpriteNumberFlipper", "forgeAmount");
    ASSERT_NE(flipper, nullptr);
    std::vector<std::string> taps;
    for (const auto& wheel : flipper->at("children")) taps.push_back(tapOn(wheel.at("children").at(0)));
    for (const std::string& tap : taps)
        for (int i = 0; i < times; ++i) ask(game, tap);
}

struct ForgeCase {
    const char* name;
    int gemsAdded;  // before the trade
    int upTaps;     // on every wheel of the chooser; nine reach the most
    bool fMost;     // the trade makes the most the gems pay for, else upTaps
};

std::string withSeparators(int value) {
    std::string st = std::to_string(value);
    for (int at = static_cast<int>(st.size()) - 3; at > 0; at -= 3) st.insert(static_cast<std::size_t>(at), ",");
    return st;
}

}  // namespace

TEST(StoneForgeEndToEnd, AStoneForgedFromTheStonesMenuCostsTwoGemsEach) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(argsAtScale2(setup));
    ASSERT_TRUE(game.started());
    waitReady(game);

    // Rare Power stones cost 2 Gem stones; the chooser goes up to what the gems pay for, at most 999.
    const std::vector<ForgeCase> cases = {
        {"nothing chosen", 10, 0, false},
        {"one", 0, 1, false},
        {"the most the gems pay for", 0, 9, true},
        {"999", 2500, 9, true},
    };
    ask(game, "menu stones");
    ask(game, "wait 1");
    bool fAnswered = false;
    for (const ForgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.gemsAdded > 0) ask(game, "stone " + std::to_string(c.gemsAdded) + " Gem");
        const int gems = count(game, "Gem");
        const int stones = count(game, "Rare Power");
        const int most = std::min(999, gems / 2);
        const int amount = c.fMost ? most : c.upTaps;
        tapTradeOfRow(game, "Rare Power Stone");
        ASSERT_TRUE(fHasNode(treeOf(game), "DlgTradeStone"));
        EXPECT_TRUE(fShows(game, "How many Rare Power Stones would you like to forge? (Max " + withSeparators(most) + ")"))
            << testing::PrintToString(textsOf(game));
        chooseAmount(game, c.upTaps);
        const std::string cost = withSeparators(2 * amount);
        EXPECT_TRUE(fShows(game, cost)) << "the cost follows the chooser";
        tapNode(game, "Button", "buttonForge");
        if (amount == 0) {
            EXPECT_TRUE(fShows(game, "Please choose a value greater than 0"));
            ask(game, "tap-text OKAY");
            ask(game, "key Escape");
            ask(game, "wait 1");
            EXPECT_FALSE(fHasNode(treeOf(game), "DlgTradeStone"));
            EXPECT_EQ(count(game, "Gem"), gems);
            continue;
        }
        EXPECT_TRUE(fShows(game, "Trade " + cost + " Gem Stones for " + withSeparators(amount) + " Rare Power Stones?"));
        ask(game, "tap-text YES");
        ask(game, "wait 1");
        ASSERT_TRUE(fHasNode(treeOf(game), "DlgTradeStoneFinish"));
        EXPECT_TRUE(fShows(game, "You traded " + cost + " Gem Stones for " + withSeparators(amount) + " Rare Power Stones"));
        EXPECT_EQ(count(game, "Gem"), gems) << "nothing is traded before Okay";
        tapNode(game, "Button", "buttonOkay");
        ask(game, "wait 3");
        EXPECT_FALSE(fHasNode(treeOf(game), "DlgTradeStoneFinish"));
        EXPECT_EQ(count(game, "Gem"), gems - 2 * amount);
        EXPECT_EQ(count(game, "Rare Power"), stones + amount);
        // A trade that leaves 5 Gem stones or fewer is followed by the one-time offer of more.
        const bool fOffer = !fAnswered && gems - 2 * amount <= 5;
        EXPECT_EQ(fShows(game, "You could use some more Gem Stones!"), fOffer);
        if (fOffer) tapNode(game, "Button", "offerNo");
        fAnswered = fAnswered || fOffer;
    }
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// Each new dialog opens by a player's taps: a shelf artifact's dialog and the owned Gem Forge from
// the treasure menu, where a stone dragged onto the forge becomes a Gem stone; the bonus level-up
// forge from the Other stones; and a time stone's use charges it up on screen first.
TEST(StoneForgeEndToEnd, TheGemForgeTurnsADraggedStoneIntoAGemAndEveryDialogOpensByTaps) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(argsAtScale2(setup));
    ASSERT_TRUE(game.started());
    waitReady(game);
    ask(game, "artifact crystal_ball");
    ask(game, "stone 3 Rare Power");
    ask(game, "stone 40 Gem");

    tapNode(game, "ButtonBottom", "Treasure");
    tapTab(game, 2);
    // The first shelf's first artifact not found yet, tapped once what stands over the shelves is
    // closed: the Gem Forge's found dialog and the shelves' first explanation of artifacts, which
    // come when their pictures are in.
    const auto fArtifact = [](const nlohmann::json& node) {
        return node.value("type", "") == "Sprite" && node.value("name", "").rfind("artifact_", 0) == 0 &&
               node.value("name", "") != "artifact_crystal_ball";
    };
    for (int i = 0; i < 60 && !fHasNode(treeOf(game), "DlgUnlockArtifact"); ++i) {
        const auto shelves = treeOf(game);
        if (fShows(game, "OKAY")) ask(game, "tap-text OKAY");
        else if (const auto* first = shownNode(shelves, fArtifact)) ask(game, tapOn(*first));
        fShowsDialog(game, "DlgUnlockArtifact", 10);
    }
    ASSERT_TRUE(fHasNode(treeOf(game), "DlgUnlockArtifact"));
    ask(game, "wait 3");
    photograph(game, setup, "artifact_dialog_scale2.png");
    ask(game, "tap-text OKAY");
    ask(game, "wait 1");
    EXPECT_FALSE(fHasNode(treeOf(game), "DlgUnlockArtifact"));

    // The forge stands on the last shelf; the shelves scroll to it.
    auto tree = treeOf(game);
    const auto* list = findNode(tree, "ListArtifacts");
    ASSERT_NE(list, nullptr);
    const auto& b = list->at("bounds");
    const double x = b[0].get<double>() + b[2].get<double>() / 2;
    const std::string drag = "drag " + std::to_string(x) + " " + std::to_string(b[1].get<double>() + 0.9 * b[3].get<double>()) +
                             " " + std::to_string(x) + " " + std::to_string(b[1].get<double>() + 0.1 * b[3].get<double>());
    // The shelves are made again as their pictures come in, in real time, which scrolls them back
    // to the top; and a find from the game's own taps may stand over them.
    for (int i = 0; i < 40 && !shownNode(treeOf(game), [](const nlohmann::json& node) {
                        return node.value("name", "") == "artifact_crystal_ball";
                    }); ++i) {
        if (fShows(game, "OKAY")) ask(game, "tap-text OKAY");
        ask(game, drag);
        ask(game, "wait 2");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    tapNode(game, "Sprite", "artifact_crystal_ball");
    ASSERT_TRUE(fShowsDialog(game, "DlgUnlockGemForge"));
    ask(game, "wait 2");
    tree = treeOf(game);
    photograph(game, setup, "gem_forge_scale2.png");

    const int gems = count(game, "Gem");
    const auto* forge = findNode(tree, "Image", "gemForge");
    const auto* stone = findNode(tree, "SpriteForgeStone", "forgeStone_Rare Power");
    const auto* none = findNode(tree, "SpriteForgeStone", "forgeStone_Majestic Power");
    ASSERT_TRUE(forge && stone && none);
    ASSERT_EQ(count(game, "Majestic Power"), 0);
    ask(game, "drag " + middleOf(none->at("children").at(0)) + " " + middleOf(*forge));
    EXPECT_EQ(count(game, "Gem"), gems) << "a stone the player holds none of does not drag";
    ask(game, "drag " + middleOf(stone->at("children").at(0)) + " " + middleOf(*forge));
    EXPECT_EQ(count(game, "Gem"), gems + 1);
    EXPECT_EQ(count(game, "Rare Power"), 2);
    ask(game, "wait 3");
    EXPECT_TRUE(fShows(game, std::to_string(gems + 1))) << "the forge's gem count follows";
    ask(game, "tap-text OKAY");
    ask(game, "wait 1");
    EXPECT_FALSE(fHasNode(treeOf(game), "DlgUnlockGemForge"));
    tapNode(game, "Button", "close");

    ask(game, "menu stones");
    ask(game, "wait 1");
    tapTab(game, 1);
    tapTradeOfRow(game, "Bonus Level Up!");
    ASSERT_TRUE(fHasNode(treeOf(game), "DlgTradeLevelup"));
    chooseAmount(game, 1);
    tapNode(game, "Button", "buttonForge");
    ask(game, "tap-text YES");
    ask(game, "wait 1");
    EXPECT_TRUE(fShows(game, "You traded 10 Gem Stones for 1 Bonus Levelups!"));
    EXPECT_EQ(count(game, "Gem"), gems + 1 - 10);
    ask(game, "tap-text OKAY");
    ask(game, "wait 1");

    // The Time stones' tab opens with its ability; using the stone as its row's Use does charges it.
    tapNode(game, "Button", "close");
    ask(game, "use-stone Common Time");
    ask(game, "wait 2");
    ASSERT_TRUE(fHasNode(treeOf(game), "DlgStoneTimeUse"));
    photograph(game, setup, "time_stone_charging_scale2.png");
    EXPECT_EQ(count(game, "Common Time"), 1) << "the stone is used once the charge is over";
    ask(game, "wait 10");
    EXPECT_FALSE(fHasNode(treeOf(game), "DlgStoneTimeUse"));
    EXPECT_EQ(count(game, "Common Time"), 0);
    EXPECT_EQ(count(game, "Gem"), gems + 1 - 10 - 1);
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
