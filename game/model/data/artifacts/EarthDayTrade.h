#pragma once
#include "data/commands/CommandResult.h"

// The Earth Day trade of the Updates menu: Lumber for the Green Energy artifact, offered while
// the Earth Day period runs and the artifact is not owned.
namespace EarthDayTrade {

// Offered now.
bool fOffered();
// The Lumber asked, fixed when the offer is shown: the smallest of the Lumber supply cap,
// 50,000 to the power of (new-game-plus level + 1 - divisions applied), and 500 times the mining
// multiplier (a running power stone's included).
double price();

// What the player is told of a trade short of the Lumber.
inline constexpr const char* stTooLittle = "You don't have enough Lumber to trade! Come back later!";
// Takes the price in Lumber, all or nothing, and collects the artifact, both saved in the same
// save written out at once. Refused, changing nothing, with too little Lumber or when the trade
// is not offered.
CommandResult<> trade(double price);

}  // namespace EarthDayTrade
