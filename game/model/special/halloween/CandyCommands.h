#pragma once
#include "data/commands/CommandResult.h"

class Kresource;
class KstoneSpecial;

// What the player does with candies: use one from the candy menu, give one to the candy trade.
// Each change is saved and written out at once.
namespace CandyCommands {

constexpr const char* stNoEvent = "The event isn't running right now.";
constexpr const char* stNoneHeld = "You don't have any of that Candy.";
constexpr const char* stCannotUse = "You can't use that Candy right now.";
constexpr const char* stEggNotTraded = "The Surprise Egg can't be traded.";

struct Used {
    // What a Surprise Egg hatched; none for the other candies, or while no monster has a rare
    // resource.
    Kresource* kresourceHatched = nullptr;
};

// Uses one candy: refused while the player holds none of it or its use would take no effect.
// A Surprise Egg hatches its rare resource in the same step.
CommandResult<Used> use(KstoneSpecial& candy);

struct Traded {
    // Candies given toward the next egg, 0 or 1.
    int cCandyTrade = 0;
    // This candy completed an egg, now in the earned stock.
    bool fEgg = false;
};

// Gives one candy to the trade, counted as a candy use; every second one given makes a
// Surprise Egg. Refused for the Surprise Egg itself and while the player holds none.
CommandResult<Traded> trade(KstoneSpecial& candy);

// The candy menu offered its discount bag to a player out of candy: counted and saved, so a save
// sees that offer at most cUpsellMax times. Refused once it has been seen that often.
constexpr int cUpsellMax = 3;
CommandResult<> seeUpsell();

}  // namespace CandyCommands
