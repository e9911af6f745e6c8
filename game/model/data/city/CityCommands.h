#pragma once
#include <string>
#include <vector>

#include "data/commands/CommandResult.h"

class City;

// What the player does to a found city from its panel.
namespace CityCommands {

// One message for each ship that was sailing there and came home with its cargo.
using Recalled = std::vector<std::string>;

// The city is plundered for one Gem stone once the ability is unlocked: the ships bound for it
// turn back with their cargo, its listeners hear it go ("complete", while it still stands), it
// leaves the player's cities and the gem is granted and saved with its going, whatever is shown.
// Refused, changing nothing, for a city not the player's or before the ability.
CommandResult<Recalled> plunder(City& city);

}  // namespace CityCommands
