#pragma once
#include "data/commands/CommandResult.h"

class Kmonster;
class SpecialDataHalloween;
class UpgradeItemMonster;

// What one purchase of an upgrade did; the Upgrades menu shows this and nothing else.
struct UpgradePurchase {
    // The pending "Free Cupcake" paid for it, and is spent.
    bool fFree = false;
    // The monster an unlock just unlocked; none for any other upgrade.
    Kmonster* kmonsterUnlocked = nullptr;
};

// What the player does in the Upgrades menu.
namespace UpgradeCommands {

// One level of the upgrade: refused when it is maxed, not on offer to the player now, or its costs
// are not all held and no free upgrade applies. Otherwise the costs are taken (none when free, which
// spends the free upgrade), grow, the effects apply, and the save records it before the answer.
CommandResult<UpgradePurchase> buy(UpgradeItemMonster& upgradeitem, SpecialDataHalloween& specialdata);

}  // namespace UpgradeCommands
