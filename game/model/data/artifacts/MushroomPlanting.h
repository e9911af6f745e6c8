#pragma once
#include "data/commands/CommandResult.h"

class Building;
class Workable;

// The Magic Mushrooms' power: one use finishes, at no cost, the building level the main screen
// shows while it is not finished.
class MushroomPlanting {
public:
    // What the player is told when that screen shows no building to finish.
    static constexpr const char* stNothingToPlant =
        "Your main screen isn't currently showing an incomplete building.  Change your screen to a "
        "building that's not finished to plant these mushrooms!";

    // The building the mushrooms would finish on that screen's job, or none.
    static Building* plantable(Workable* workable);
    // Checks both, spends a use (written out with the save) and starts the free finish. Refused
    // without such a building or a use left.
    static CommandResult<> plant(Workable* workable);
};
