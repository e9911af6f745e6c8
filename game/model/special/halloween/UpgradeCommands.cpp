/*
 * Carries one purchase through from start to finish. The checks that change nothing come first,
 * then either the free or the paid path of the upgrade raises its level, and only a purchase that
 * went through reaches the save. A refusal leaves the level, the costs and the save as they were.
 */
#include "special/halloween/UpgradeCommands.h"

#include "helpers/SaveHelper.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/UpgradeCatalogueHalloween.h"
#include "special/halloween/UpgradeItemMonsterUnlock.h"

namespace UpgradeCommands {

CommandResult<UpgradePurchase> buy(UpgradeItemMonster& upgradeitem, SpecialDataHalloween& specialdata) {
    SpecialPlayerHalloween* specialplayer = specialdata.player();
    if (!specialplayer) return CommandResult<UpgradePurchase>::refused("The event has not started.");
    if (upgradeitem.fMax()) return CommandResult<UpgradePurchase>::refused("Maxed Out!");
    // An unlock is built without a maximum, so fMax never stops it; once its monster is no longer
    // locked, this test refuses a second purchase, unless the unlock's override is set.
    if (!upgradeitem.fShow()) return CommandResult<UpgradePurchase>::refused("This upgrade is not on offer.");
    auto* unlock = dynamic_cast<UpgradeItemMonsterUnlock*>(&upgradeitem);
    UpgradePurchase purchase;
    purchase.fFree = specialdata.upgrades->fFreeUpgrade(upgradeitem, *specialplayer);
    if (purchase.fFree) {
        upgradeitem.buyFree();
        specialplayer->setNextUpgradeFree(false);
    } else if (!upgradeitem.buy()) {
        return CommandResult<UpgradePurchase>::refused("You need more resources for this upgrade.");
    }
    if (unlock) purchase.kmonsterUnlocked = &unlock->kmonster();
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<UpgradePurchase>::done(purchase);
}

}  // namespace UpgradeCommands
