#pragma once
// The Demon's fight as a player of the first world comes to it and its ball-and-paddle game
// played by drags: shared by the driver test of the game and the benchmark of its frame.
#include <cmath>
#include <iostream>
#include <thread>
#include <chrono>
#include <optional>
#include <string>

#include "HalloweenPlay.h"

namespace drivertest::halloween {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
    double centreX() const { return x + width / 2; }
    double centreY() const { return y + height / 2; }
};

inline std::optional<Box> boxOf(const nlohmann::json& tree, const std::string& type, const std::string& name = "") {
    const nlohmann::json* node = shownOfType(tree, type, name);
    if (!node || !node->value("bounds", nlohmann::json()).is_array()) return std::nullopt;
    const auto& b = node->at("bounds");
    return Box{b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
}

inline std::string dragCommand(double x1, double y1, double x2, double y2) {
    return "drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2);
}

// Steps until the shown tree holds a node of the type (and name), at most the steps of 0.2 s.
inline bool waitForShown(ChildDriver& game, const std::string& type, const std::string& name = "", int cStep = 150) {
    for (int i = 0; i < cStep; ++i) {
        if (shownOfType(treeOf(game), type, name)) return true;
        ask(game, "wait 0.2");
    }
    return false;
}

// The Demon's fight as a player of the first world comes to it: the special bosses' menu, the
// Demon's row, the portal's construction with twenty candies dragged onto it one by one, and a
// tap on the finished portal; whether the fight stood with its game.
inline bool openDemonFight(ChildDriver& game) {
    ask(game, "stone 20 Jawbreaker");
    ask(game, "tap-node ButtonBottom Special");
    if (!waitForShown(game, "SpriteMenuMonSpecial")) return false;
    ask(game, "wait 1");
    ask(game, "tap-text Demon");
    if (!waitForShown(game, "SpriteBackgroundBuilding")) return false;
    for (int i = 0; i < 30 && !shownOfType(treeOf(game), "SpriteKstoneDraggable"); ++i) { ask(game, "wait 1"); std::this_thread::sleep_for(std::chrono::milliseconds(200)); }
    std::cerr << "stones: " << (shownOfType(treeOf(game), "SpriteKstoneDraggable") != nullptr) << " " << nlohmann::json(textsOf(game)).dump() << "\n";
    for (int i = 0; i < 40 && !shownOfType(treeOf(game), "SpriteBackgroundPortal"); ++i) {
        const nlohmann::json tree = treeOf(game);
        const std::optional<Box> candy = boxOf(tree, "SpriteKstoneDraggable");
        const std::optional<Box> portal = boxOf(tree, "SpriteClickableBuild");
        if (candy && portal)
            ask(game, dragCommand(candy->centreX(), candy->centreY(), portal->centreX(), portal->centreY()));
        ask(game, "wait 0.5");
    }
    if (!waitForShown(game, "SpriteBackgroundPortal")) { std::cerr << treeOf(game).dump(1) << "\n"; return false; }
    ask(game, "wait 1");
    closeEventDialogs(game);
    for (int i = 0; i < 10; ++i) {
        const nlohmann::json tree = treeOf(game);
        if (shownOfType(tree, "SpriteBackgroundMonster")) break;
        if (const auto portal = boxOf(tree, "SpriteClickableBuild"))
            ask(game, "tap " + std::to_string(portal->centreX()) + " " + std::to_string(portal->centreY()));
        ask(game, "wait 1");
    }
    if (!waitForShown(game, "SpriteBackgroundMonster")) return false;
    closeEventDialogs(game);
    return waitForShown(game, "SpritePong", "pong");
}

// Drags sideways across the stage's upper part so the paddle stands under the ball, step by
// step, until the gun meter shows; whether it did within a minute of play.
inline bool playUntilBonus(ChildDriver& game, double widthStage, double yDrag) {
    for (int i = 0; i < 1200; ++i) {
        const nlohmann::json tree = treeOf(game);
        if (shownOfType(tree, "Sprite", "gunMeter")) return true;
        const std::optional<Box> ball = boxOf(tree, "Quad", "ball");
        const std::optional<Box> paddle = boxOf(tree, "Quad", "paddle");
        if (ball && paddle) {
            const double dx = ball->centreX() - paddle->centreX();
            if (std::abs(dx) > 2) {
                const double xFrom = dx > 0 ? widthStage * 0.1 : widthStage * 0.9;
                ask(game, dragCommand(xFrom, yDrag, xFrom + dx, yDrag));
            }
        }
        ask(game, "wait 0.05");
    }
    return false;
}

// The first run's save, moved to the first world with the special bosses open.
inline std::string patchToFirstWorld(const GameSetup& setup) {
    return patchEventSave(setup, {{"iNewWorld", "1"}, {"fSpecialMonLocked", "false"}, {"kmonster.demon.fLocked", "false"}});
}

}  // namespace drivertest::halloween
