#pragma once
// Steps a player takes in the running game, shared by the driver tests that play through screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "DriverTree.h"
#include "ShownNodes.h"

namespace drivertest {

// Taps the text shown exactly so inside the first shown object of that type.
inline bool tapTextIn(ChildDriver& game, const std::string& type, const std::string& text) {
    const nlohmann::json tree = treeOf(game);
    const auto* container = shownOfType(tree, type);
    const auto* target = container ? shownWithText(*container, text) : nullptr;
    return target && game.ask(tapOn(*target)) && game.ask("wait 0.5");
}

// Waits for the Halloween event's home panel and its HUD's bar, stepping the game while their
// pictures come in.
inline bool waitForEventHome(ChildDriver& game) {
    for (int i = 0; i < 300; ++i) {
        const nlohmann::json tree = treeOf(game);
        if (shownOfType(tree, "SpriteJobInfoHomeHalloween") && shownOfType(tree, "ButtonBottom", "Special")) return true;
        ask(game, "wait 0.2");
    }
    return false;
}

// A first run of an event opens on its tutorial: the mascot speaks, and her Okay sends her off.
inline void dismissEventTutorial(ChildDriver& game) {
    ask(game, "until OKAY 10");
    if (fShows(game, "OKAY")) tapTextIn(game, "DlgSpecialEvent", "OKAY");
    ask(game, "wait 1");
}

inline double amountOf(ChildDriver& game, const std::string& resource) {
    auto amount = game.ask("amount " + resource);
    return amount ? amount->value("value", -1.0) : -1;
}

// The game's row for the artifact of the id ("owned", "uses"...), or an empty object.
inline nlohmann::json artifactRow(ChildDriver& game, const std::string& id) {
    const auto answer = game.ask("artifacts");
    if (answer && answer->contains("artifacts"))
        for (const auto& row : answer->at("artifacts"))
            if (row.value("id", "") == id) return row;
    return nlohmann::json::object();
}

inline bool fOwnsArtifact(ChildDriver& game, const std::string& id) { return artifactRow(game, id).value("owned", false); }

// Steps the game a second at a time until the shown node of the type (and name) is there, as
// pictures still on their way from the server hold scenes back; its tap, or none after five minutes of steps.
inline std::optional<std::string> waitForNode(ChildDriver& game, const std::string& type, const std::string& name = "") {
    for (int second = 0; second < 300; ++second) {
        const nlohmann::json tree = treeOf(game);
        if (const auto* node = shownOfType(tree, type, name)) return tapOn(*node);
        if (!game.ask("wait 1")) return std::nullopt;
    }
    return std::nullopt;
}

// Steps the game 5 s at a time until start-up, or the catch-up after a return, has ended.
inline bool waitSettled(ChildDriver& game) {
    const auto fBusy = [](const std::string& t) {
        return t == "Downloading..." || t.rfind("Loading", 0) == 0 || t.rfind("Getting Time", 0) == 0;
    };
    for (int i = 0; i < 120; ++i) {
        const auto texts = textsOf(game);
        if (!texts.empty() && std::none_of(texts.begin(), texts.end(), fBusy)) return true;
        if (!game.ask("wait 5")) return false;
    }
    return false;
}

// Opens an artifact's dialog as a player does: the treasure menu, its artifacts tab, the shelves
// scrolled until the artifact shows, a tap on it.
inline void openFromShelf(ChildDriver& game, const std::string& id) {
    const auto tapNamed = [&game](const std::string& type, const std::string& name) {
        const auto answer = game.ask("tap-node " + type + " " + name);
        game.ask("wait 1");
        return answer && answer->value("found", false);
    };
    ask(game, "menu treasure");
    ask(game, "wait 1");
    ASSERT_TRUE(tapNamed("ToggleButton", "tab_2"));
    const std::string name = "artifact_" + id;
    for (int i = 0; i < 12 && !shownOfType(treeOf(game), "Sprite", name); ++i) {
        // The shelves' first explanation stands over them once.
        if (fShows(game, "OKAY")) ask(game, "tap-text OKAY");
        const auto tree = treeOf(game);
        const auto* list = findNode(tree, "ListArtifacts");
        ASSERT_NE(list, nullptr);
        const auto& b = list->at("bounds");
        const std::string x = std::to_string(b[0].get<double>() + b[2].get<double>() / 2);
        ask(game, "drag " + x + " " + std::to_string(b[1].get<double>() + 0.9 * b[3].get<double>()) + " " + x + " " +
                      std::to_string(b[1].get<double>() + 0.5 * b[3].get<double>()));
        ask(game, "wait 2");
    }
    if (fShows(game, "OKAY")) ask(game, "tap-text OKAY");
    ASSERT_TRUE(tapNamed("Sprite", name)) << name;
}

// A new game against its own local server, past start-up, for tests that play from the first screen.
class SettledGame : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(setup.server.error(), "");
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(waitSettled(game));
    }

    GameSetup setup{"false"};
    ChildDriver game{setup.args()};
};

}  // namespace drivertest
