#pragma once
#include <vector>

#include "data/commands/CommandResult.h"

class KmonsterSolo;
class Kstone;
class SpecialDataHalloween;

// The spoils of one fall of a boss.
struct BossFall {
    // The boss is out of play: that was its last life.
    bool fFinished = false;
    // The candies given, one each, in the order drawn.
    std::vector<Kstone*> rgkstone;
    // The Cthulhu bonuses added to the player's Updates.
    int cLevelBonus = 0;
};

// What a boss's fall brings about.
namespace BossCommands {

// 2 candies and 1 Cthulhu bonus for a fall with lives left; 5 and 3 for the last.
inline constexpr int cCandyFall = 2, cBonusFall = 1, cCandyLast = 5, cBonusLast = 3;

// The fallen boss comes back (its taunt, one more regeneration, twenty times the hit points and
// armor) and the player gets the fall's spoils; the save records both before the answer. Refused,
// changing nothing, unless the boss waits to regenerate.
CommandResult<BossFall> regen(KmonsterSolo& boss, SpecialDataHalloween& specialdata);

}  // namespace BossCommands
