#pragma once
#include <memory>
#include <vector>

#include "data/commands/CommandResult.h"

class Loot;
class Treasure;

// Opening a chest the player holds, as its parchment does when its last lock breaks or a Treasure
// stone is dropped on it: the chest leaves the player's chests, its loot becomes theirs and the
// save records both at once, so a game stopped during the reveal neither loses nor repeats it.
namespace TreasureCommands {

struct Opened {
    // The chest taken from the player.
    std::unique_ptr<Treasure> chest;
    // What it held, already the player's, for the reveal to show.
    std::vector<std::shared_ptr<Loot>> rgloot;
};

// A held chest whose locks are all broken. Refused for a chest not the player's or still locked.
CommandResult<Opened> open(Treasure& chest);
// A held chest, whatever its locks, for one Treasure stone. Refused for a chest not the player's
// and without a stone: then the stone is kept and so is the chest.
CommandResult<Opened> openWithStone(Treasure& chest);
// Every item becomes the player's and the save is written through at once. Callers grant once.
void grant(const std::vector<std::shared_ptr<Loot>>& rgloot);

}  // namespace TreasureCommands
