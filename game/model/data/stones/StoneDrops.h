#pragma once
#include "data/commands/CommandResult.h"

class City;

// The stones a player drops on a scene. Each is paid before its effect, and nothing is taken when
// the effect cannot happen.
namespace StoneDrops {

// The Sheep stone on the flock: the pool of Wool is full again. Refused when it is full already or
// no stone is held.
CommandResult<> sheep();
// Cities nearer than this keep their prices: the City stone does not work there.
inline constexpr double metersCityStoneMin = 1000;
bool fCityLocked(const City& city);
// What the player is told of the City stone on such a city.
inline constexpr const char* stCityLocked = "City Stones can only be used on New Cities";
// The City stone on a city: its prices are drawn anew, and saved. Refused when the city is locked
// or no stone is held.
CommandResult<> city(City& city);

}  // namespace StoneDrops
