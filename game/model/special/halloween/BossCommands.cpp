/*
 * Brings a fallen boss back and pays the player for the fall, then saves once so the comeback and
 * its spoils stand together.
 */
#include "special/halloween/BossCommands.h"

#include "helpers/SaveHelper.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

namespace BossCommands {

CommandResult<BossFall> regen(KmonsterSolo& boss, SpecialDataHalloween& specialdata) {
    SpecialPlayerHalloween* player = specialdata.player();
    if (!player) return CommandResult<BossFall>::refused("The Halloween event has no player yet.");
    // regenAll() both tests and performs the comeback, so nothing may be given before it succeeds.
    if (!boss.regenAll()) return CommandResult<BossFall>::refused(boss.name() + " is not waiting to come back.");
    BossFall fall;
    // Read after regenAll(), when this fall's regeneration is already counted.
    fall.fFinished = boss.fRegenDead();
    const int cCandy = fall.fFinished ? cCandyLast : cCandyFall;
    fall.cLevelBonus = fall.fFinished ? cBonusLast : cBonusFall;
    for (int i = 0; i < cCandy; ++i) {
        Kstone& kstone = specialdata.getKstoneRandom();
        player->addStone(kstone, 1);
        fall.rgkstone.push_back(&kstone);
    }
    for (int i = 0; i < fall.cLevelBonus; ++i) player->addLevelBonusSpecial();
    SaveHelper::save();
    // Copied before the move below empties the candy list.
    boss.fallLast = fall;
    return CommandResult<BossFall>::done(std::move(fall));
}

}  // namespace BossCommands
