#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/commands/CommandResult.h"

class Kresource;

// The New Game+ stone's whole round: pay a large amount of every menu resource, have everything
// of the current new game plus built, and move on to the next one.
class NewGameBuild {
public:
    // What each charged resource pays at the current level: 10^8 × 2600^(level + 2 − divisor).
    // From level 86 that passes the largest number; it is held there, so the price shown and
    // compared stays a number rather than infinity.
    static double price();
    // The menu's resources without Inn Coins, in the order they are checked.
    static std::vector<Kresource*> rgkresourceCharged();
    // Pays the cost fixed when the offer opened, builds the round, starts the next new game plus
    // using the stone, and saves it all at once. Nothing is charged unless the stone is held, the
    // next new game plus can start and every resource covers the cost; a refusal is also told as
    // a notice. onPaid runs between the payment and the building.
    static CommandResult<> buy(double cost, const std::function<void()>& onPaid = {});
    // Builds and finishes every building level of the current new-game-plus tier the player has
    // not finished, adds every ship kind the player has none of, and raises every ship to the
    // tier's top level; on the new level system the costs come back as experience. The cheat
    // panel's Build All does the same.
    static void buildRound();
};
