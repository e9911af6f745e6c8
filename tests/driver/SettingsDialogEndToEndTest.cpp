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
    if (node.at("type") == "CheckBox" && node.at("text") == caption) return &node;
    if (!node.contains("children")) return nullptr;
    for (const auto& child : node.at("children"))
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

// Whether the stored save has the old number style, once an autosave has written it: autosaves
// run every few ticks once the server's time is known, so the game is stepped a second at a
// time, a minute at most.
bool fSavedOldNumbers(ChildDriver& game) {
    for (int i = 0; i < 60; ++i) {
        auto saved = game.ask("save");
        if (!saved) return false;
        const auto& save = saved->at("save");
        if (save.is_object() && save.contains("Settings") && save.at("Settings").value("fOldNumbers", false)) return true;
        if (!game.ask("wait 1")) return false;
    }
    return false;
}

const nlohmann::json* findNamed(const nlohmann::json& node, const std::string& name) {
    if (node.at("name") == name) return &node;
    for (const auto& child : node.at("children"))
        if (const auto* found = findNamed(child, name)) return found;
    return nullptr;
}

void tapButton(ChildDriver& game, const std::string& name) {
    auto answer = game.ask("tree");
    ASSERT_TRUE(answer);
    const auto* button = findNamed(answer->at("tree"), name);
    ASSERT_TRUE(button) << name;
    ask(game, drivertest::tapOn(*button));
}

// Through the home panel's settings gear.
void openSettings(ChildDriver& game) {
    tapButton(game, "settings");
    ask(game, "until Settings: 5");
}

}  // namespace

TEST(SettingsDialogEndToEnd, ABoxFlippedInSettingsIsStillFlippedAfterARestart) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        waitForHomePanel(game);
        waitForDownloads(game);
        openSettings(game);
        ask(game, "wait 1");
        for (const char* text : {"Automatically enable Auto Clicker when clicking", kOldNumbers, "Music", "Sound",
                                 "RESET GAME", "(Shows Reset information\nbefore Resetting)", "REDEEM GEM CODE"})
            EXPECT_TRUE(fShows(game, text)) << text;
        EXPECT_FALSE(fShows(game, "Notify me when Coin runs out")) << "a desktop game schedules no notifications";
        EXPECT_FALSE(fShows(game, "SERVER SAVE")) << "a guest has no account to save to";
        EXPECT_EQ(fTicked(game, kOldNumbers), false);

        ask(game, std::string("tap-text \"") + kOldNumbers + "\"");
        EXPECT_EQ(fTicked(game, kOldNumbers), true);
        EXPECT_TRUE(fSavedOldNumbers(game)) << "the autosave keeps the flipped box";
        // The store reaches the disk a few seconds after each save.
        ask(game, "wait 5");
        ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
    }
    // The home panel of a restarted game does not come back, so the dialog is opened as its gear
    // opens it.
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitForDownloads(game);
    ask(game, "wait 5");
    ask(game, "settings-dialog");
    ask(game, "until Settings: 5");
    ask(game, "wait 1");
    EXPECT_EQ(fTicked(game, kOldNumbers), true);
    EXPECT_EQ(fTicked(game, "Automatically enable Auto Clicker when clicking"), false) << "only the flipped box";
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
