#pragma once
#include <string>
#include <vector>

class Kbuybag;
class Kmonster;
class SpecialDataHalloween;
class SpecialPlayerHalloween;

// The event's store items its mascot offers in play, each once per save, under its own
// conditions; the player's flag that it was offered is set with the answer.
namespace HalloweenOffers {

// The Zombie's resource past which its fighter is offered the Evil Eye Ward.
inline constexpr double valueZombieWard = 5'000'000;

// After a manual tap on the monster: the Ward (the event's first store item) when the monster is
// the Zombie, its resource is past valueZombieWard, and the Ward was neither offered nor bought
// yet; none otherwise.
const Kbuybag* takeWardOffer(const Kmonster& kmonster, const SpecialDataHalloween& data, SpecialPlayerHalloween& player);

const std::vector<std::string>& linesWard();

}  // namespace HalloweenOffers
