#pragma once
// The Demon's fight as a player of the first world comes to it and its ball-and-paddle game
// played by drags: shared by the driver test of the game and the benchmark of its frame.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <functional>
#include <optional>
#include <string>

#include "HalloweenBossGamePlay.h"

namespace drivertest::halloween {

// The Demon's fight as a player of the first world comes to it: the Demonic Portal standing
// finished (placed and finished by the driver, as a save from after its construction holds it),
// a tap on it, the Demon's words read; whether the fight stood with its game.
inline bool openDemonFight(ChildDriver& game) {
    ask(game, "place portal");
    ask(game, "finish");
    if (!waitForShown(game, "SpriteBackgroundPortal")) return false;
    ask(game, "wait 1");
    closeEventDialogs(game);
    for (int i = 0; i < 10 && !shownOfType(treeOf(game), "SpriteBackgroundMonster"); ++i) {
        if (const auto portal = boxOf(treeOf(game), "SpriteClickableBuild"))
            ask(game, "tap " + std::to_string(portal->centreX()) + " " + std::to_string(portal->centreY()));
        ask(game, "wait 1");
    }
    if (!waitForShown(game, "SpriteBackgroundMonster")) return false;
    // The mascot's four lines about the Demon, each a second, before its Okay shows.
    ask(game, "wait 5");
    closeEventDialogs(game);
    return waitForShown(game, "SpritePong", "pong");
}

// Drags sideways across the stage's upper part so the paddle stands under the ball, step by
// step, until the shown tree holds what fDone looks for; whether it did within a minute of play.
// The ball leaves the paddle at an angle from 15 degrees on its right end to 165 on its left, so
// the paddle stands where the ball it meets flies off toward the flask: a ball met always in the
// middle would go up and down one line for good, past the flask.
inline bool playUntil(ChildDriver& game, double widthStage, double yDrag, const std::function<bool(const nlohmann::json&)>& fDone) {
    const auto dxToBall = [](const nlohmann::json& tree) -> std::optional<double> {
        const std::optional<Box> ball = boxOf(tree, "Quad", "ball");
        const std::optional<Box> paddle = boxOf(tree, "Quad", "paddle");
        if (!ball || !paddle) return std::nullopt;
        double share = 0.5;
        if (const std::optional<Box> flask = boxOf(tree, "Image", "flask")) {
            const double degrees = std::atan2(paddle->y - flask->centreY(), flask->centreX() - ball->centreX()) * 180 / std::numbers::pi;
            share = std::clamp((degrees - 15) / 150, 0.0, 1.0);
        }
        return ball->centreX() + (share - 0.5) * paddle->width - paddle->centreX();
    };
    return steerUntil(game, widthStage, yDrag, dxToBall, fDone);
}

// The first run's save, moved to the first world with the special bosses open.
inline std::string patchToFirstWorld(const GameSetup& setup) {
    return patchEventSave(setup, {{"iNewWorld", "1"}, {"fSpecialMonLocked", "false"}, {"kmonster.demon.fLocked", "false"}});
}

}  // namespace drivertest::halloween
