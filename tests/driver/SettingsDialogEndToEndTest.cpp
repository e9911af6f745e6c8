// The settings dialog of the home panel in the real game: a box flipped there is saved and is
// still flipped after the game starts again.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "DriverTree.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

constexpr const char* kOldNumbers = "Display Big Numbers the old way";

const nlohmann::json* findCheckBox(const nlohmann::json& node, const std::string& caption) {
    if (node.value("type", "") == "CheckBox" && node.value("text", "") == caption) return &node;
    for (const auto& child : node.value("children", nlohmann::json::array()))
        if (const auto* found = findCheckBox(child, caption)) return found;
    return nullptr;
}

// Whether the box of that caption shows its ticked skin, the second of its children; none
// when no such box is on screen.
std::optional<bool> fTicked(ChildDriver& game, const std::string& caption) {
    auto answer = game.ask("tree");
    if (!answer) return std::nullopt;
    const auto* box = findCheckBox(answer->at("tree"), caption);
    if (!box || box->at("children").size() < 2) return std::nullopt;
    return box->at("children")[1].value("visible", false);
}

void openSettings(ChildDriver& game) {
    auto answer = game.ask("tree");
    ASSERT_TRUE(answer);
    const auto* gear = drivertest::findNode(answer->at("tree"), "Button", "settings");
    ASSERT_TRUE(gear) << "the home panel's settings gear";
    ask(game, drivertest::tapOn(*gear));
    ask(game, "until Settings: 5");
}

}  // namespace

TEST(SettingsDialogEndToEnd, ABoxFlippedInSettingsIsStillFlippedAfterARestart) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        ask(game, "until REGISTER 30");
        waitForDownloads(game);
        openSettings(game);
        ask(game, "wait 1");
        for (const char* text : {"Notify me when Coin runs out", "Notify me when Ships arrive at destination",
                                 "Notify me when a Citizen finds a Stone", "Notify me when a Flash Sale starts",
                                 "Automatically enable Auto Clicker when clicking", kOldNumbers, "Music", "Sound",
                                 "RESET GAME", "(Shows Reset information\nbefore Resetting)", "REDEEM GEM CODE"})
            EXPECT_TRUE(fShows(game, text)) << text;
        EXPECT_FALSE(fShows(game, "SERVER SAVE")) << "a guest has no account to save to";
        EXPECT_EQ(fTicked(game, kOldNumbers), false);

        ask(game, std::string("tap-text \"") + kOldNumbers + "\"");
        EXPECT_EQ(fTicked(game, kOldNumbers), true);
        // The autosave writes it within a few seconds of the game's clock.
        ask(game, "wait 10");
        auto saved = game.ask("save");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->at("save").at("Settings").value("fOldNumbers", false), true) << saved->dump();
        ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
    }
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ask(game, "until REGISTER 30");
    waitForDownloads(game);
    openSettings(game);
    ask(game, "wait 1");
    EXPECT_EQ(fTicked(game, kOldNumbers), true);
    EXPECT_EQ(fTicked(game, "Automatically enable Auto Clicker when clicking"), false) << "only the flipped box";
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
