#pragma once
#include "data/commands/CommandResult.h"

class Building;
class Kbuildable;

// What the player builds from the build menu. Each rule the menu shows is checked here too, so a
// kind the menu would not let the player build is refused whoever asks.
namespace BuildCommands {

// Places a building of the kind at the level (a ship always at its first) and keeps it, its
// construction to be paid as it goes. Refused while the level is locked, once the most allowed
// are built, or while a building of the kind at the level is busy with its research.
CommandResult<Building*> build(Kbuildable& kbuildable, int level);

// Starts the finished ship's next level. Refused before it is finished, at its highest level and
// while that level is locked.
CommandResult<> upgrade(Building& building);
// Gives up the ship's upgrade under way: what was paid comes back and the ship is its finished
// level before. Refused unless an upgrade is under way (a first construction has none to fall
// back to, and buildings never go back a level).
CommandResult<> cancelUpgrade(Building& building);

}  // namespace BuildCommands
