#pragma once

class City;

// The stones a player drops on a scene. Each is paid before its effect, and nothing is taken when
// the effect cannot happen.
namespace StoneDrops {

// The Sheep stone on the flock: the pool of Wool is full again. False when it is full already or
// no stone is held.
bool sheep();
// Cities nearer than this keep their prices: the City stone does not work there.
inline constexpr double metersCityStoneMin = 1000;
bool fCityLocked(const City& city);
// The City stone on a city: its prices are drawn anew, and saved. False when the city is locked or
// no stone is held.
bool city(City& city);

}  // namespace StoneDrops
