#pragma once
#include <string>
#include <vector>

class City;

// What the player does to a found city from its panel.
namespace CityCommands {

struct Plundered {
    bool fDone = false;
    // One message for each ship that was sailing there and came home with its cargo.
    std::vector<std::string> rgstRecalled;
};

// The city is plundered for one Gem stone once the ability is unlocked: the ships bound for it
// turn back with their cargo, its listeners hear it go ("complete", while it still stands), it
// leaves the player's cities and the gem is granted and saved with its going, whatever is shown.
// Refused, changing nothing, for a city not the player's or before the ability.
Plundered plunder(City& city);

}  // namespace CityCommands
