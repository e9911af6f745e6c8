#pragma once
#include <string>

#include "data/commands/CommandResult.h"

class Kbuybag;

// What the player does inside the running event from its home panel, its shop and its offers.
// Each is refused, changing nothing, while no event runs.
namespace SpecialEventCommands {

constexpr const char* stNoEvent = "The event isn't running right now.";
constexpr const char* stCodeUsed = "Sorry, you've already used this code.";
constexpr const char* stNotSold = "This offer isn't available right now.";

// A code typed on the event's home panel, as typed: one of the event's codes not used yet gives
// what the event gives for a code and is marked used, both saved at once; a used one is refused
// with stCodeUsed; any other text is refused with nothing to tell.
CommandResult<> redeemCode(const std::string& typed);

// "Reset Game" of the event: its progress starts over, what was bought stays, and it is saved.
CommandResult<> resetGame();

// Whether the running event sells the bag now; only then does the view ask the store for it. The
// bag is the player's once the store has confirmed the purchase (ShopCommands::grantPurchase).
CommandResult<> offerBag(const Kbuybag& kbuybag);

}  // namespace SpecialEventCommands
