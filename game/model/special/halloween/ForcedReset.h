#pragma once
#include <memory>
#include <vector>

#include "data/commands/CommandResult.h"

class Kbuybag;
class Loot;
class SpecialDataHalloween;
class SpecialPlayerHalloween;

// The reset a save must take when the city's Halloween event took it past its first game before
// this edition first ran it: progress starts over, what was bought stays, the shop's "Snack Bag"
// is given, and the save lock held since the load goes. The reset and the bag are saved in one
// write, so a game killed at any moment has both or neither.
namespace ForcedReset {

constexpr const char* stNothingToReset = "Your game has already been reset.";
// The shop's entry given with the reset.
constexpr std::size_t ibuybagGiven = 3;

struct Given {
    // None while the shop has no such entry.
    const Kbuybag* kbuybag = nullptr;
    std::vector<std::shared_ptr<Loot>> rgloot;
};

// Refused, changing nothing, for a save that needs no reset.
CommandResult<Given> run(SpecialDataHalloween& specialdata, SpecialPlayerHalloween& specialplayer);

}  // namespace ForcedReset
