#pragma once
#include <string>

#include "data/commands/CommandResult.h"

class MapTreasure;
class Ship;

// What the player sends a ship to do from its panel.
namespace ShipCommands {

// The exploration chooser's Explore: the resting ship goes exploring for the target (City, Mine,
// Treasure or Plunder). A mine trip lasts dtickMine, a city or plunder trip as long as the nearest
// one takes, a treasure trip follows the map, which leaves the player's maps. Refused while the
// ship is away or unfinished, for a target the chooser does not offer this ship, and for a
// treasure trip without a map the player still holds.
CommandResult<> explore(Ship& ship, const std::string& stExplore, double dtickMine, const MapTreasure* map = nullptr);

// A Sailing stone dropped on the ship under way speeds it up for the rest of its trip, saved with
// the stone spent. Refused while it is not on a trip or has arrived, once it has had its most
// stones, and without a stone.
CommandResult<> useSailingStone(Ship& ship);

}  // namespace ShipCommands
