#pragma once
#include <memory>
#include <vector>

#include "data/commands/CommandResult.h"

class Loot;

// What a bag's reveal may add to the bag: more gem stones from the Gem Scales, and the Crown
// with the first bag.
namespace BagRewards {

// The gem stones the Gem Scales could add to a bag of `cstoneMax` stones that revealed `cloot`
// items; 0 or less means no offer.
int cGemExtra(int cstoneMax, int cloot);
// The offer stands: the Gem Scales are owned with a use left, there are extra gems to add, and
// no event runs.
bool fOfferGemScales(int cGemExtra);
// Spends a use of the Gem Scales for that many more gem stones, both saved in one step written
// out at once; refused, changing nothing, when the offer does not stand.
CommandResult<> useGemScales(int cGemExtra);

// The first bag outside an event brings the Crown: collected and saved at once. Refused when it
// is owned already or an event runs.
CommandResult<> collectCrown();

}  // namespace BagRewards
