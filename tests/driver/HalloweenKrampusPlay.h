#pragma once
// Krampus's fight as a player of the third world comes to it, and its catching game played by
// drags: shared by the driver test of the game and the benchmark of its frame.
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HalloweenBossGamePlay.h"

namespace drivertest::halloween::krampus {

// Krampus's armor as its badge on the fight shows it, taken from every tap; -1 without the badge.
inline double armorShown(ChildDriver& game) {
    const nlohmann::json tree = treeOf(game);
    const nlohmann::json* badge = shownOfType(tree, "Sprite", "badgeArmor");
    const nlohmann::json* label = badge ? shownOfType(*badge, "TextField") : nullptr;
    if (!label) return -1;
    std::string digits;
    for (const char c : label->at("text").get<std::string>())
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits.empty() ? -1 : std::stod(digits);
}

// The first run's save moved to the third world, where Krampus opens.
inline std::string patchToThirdWorld(const GameSetup& setup) {
    return patchEventSave(setup, {{"iNewWorld", "3"}, {"kmonster.kramp.fLocked", "false"}});
}

// The special bosses' menu, Krampus's row, and its fight with the basket standing, the mascot's
// words read; whether it stood.
inline bool openKrampusFight(ChildDriver& game) {
    ask(game, "tap-node ButtonBottom Special");
    if (!waitForNode(game, "SpriteMenuMonSpecial")) return false;
    for (int i = 0; i < 50 && !fShows(game, "Krampus"); ++i) ask(game, "wait 0.2");
    ask(game, "tap-text Krampus");
    if (!waitForShown(game, "SpriteBackgroundMonster")) return false;
    ask(game, "wait 5");
    closeEventDialogs(game);
    return waitForShown(game, "Image", "basket");
}

// What one tap on Krampus pays in Coal while no kid is caught: a catch floats its label for 1.5 s
// and taps too, so a tap that met one is tried again; -1 when every try met one.
inline double paidByTapAlone(ChildDriver& game, int cTry = 10) {
    const auto fCatching = [&game] { return shownOfType(treeOf(game), "TextField", "labelCatch") != nullptr; };
    for (int i = 0; i < cTry; ++i) {
        if (!fCatching()) {
            const double paid = paidByTap(game, "Coal");
            if (!fCatching()) return paid;
        }
        ask(game, "wait 0.5");
    }
    return -1;
}

// Drags sideways across the stage's upper part so the basket stands under the lowest kid still
// above it, step by step, until fDone holds for the shown tree; whether it did within a minute of play.
inline bool catchUntil(ChildDriver& game, double widthStage, double yDrag, const std::function<bool(const nlohmann::json&)>& fDone) {
    const auto dxToKid = [](const nlohmann::json& tree) -> std::optional<double> {
        const std::optional<Box> basket = boxOf(tree, "Image", "basket");
        if (!basket) return std::nullopt;
        std::vector<Box> kids;
        collectShown(tree, "Image", "kid", kids);
        const Box* lowest = nullptr;
        for (const Box& kid : kids)
            if (kid.centreY() < basket->centreY() && (!lowest || kid.centreY() > lowest->centreY())) lowest = &kid;
        if (!lowest) return std::nullopt;
        return lowest->centreX() - basket->centreX();
    };
    return steerUntil(game, widthStage, yDrag, dxToKid, fDone);
}

}  // namespace drivertest::halloween::krampus
