/*
 * Decides and carries out two bag rewards, checking the conditions again when one is claimed and
 * saving at once.
 */
#include "data/BagRewards.h"

#include "app/LangH.h"
#include "data/Player.h"
#include "data/artifacts/KartifactClick.h"
#include "data/artifacts/KartifactPower.h"
#include "data/stones/Kstone.h"
#include "helpers/SaveHelper.h"
#include "special/Kspecialevent.h"

namespace BagRewards {

// 8 stones and 5 revealed items leave 3 extra gems; 5 and 8 give -3, so no offer.
int cGemExtra(int cstoneMax, int cloot) { return cstoneMax - cloot; }

bool fOfferGemScales(int cGemExtra) {
    const KartifactClick& scales = KartifactClick::Gem_Scales;
    return cGemExtra > 0 && scales.fCollected() && scales.fCanUse() && Kspecialevent::current == nullptr;
}

CommandResult<> useGemScales(int cGemExtra) {
    // useItem() is reached only when the offer stands, so a refused offer costs no use, and a
    // failed use adds no gems.
    if (!fOfferGemScales(cGemExtra) || !KartifactClick::Gem_Scales.useItem().fDone)
        return CommandResult<>::refused(LS("bag.refused.gem_scales"));
    Player::inst().addStone(KstoneOther::Gem, cGemExtra);
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<>::done();
}

CommandResult<> collectCrown() {
    // Whether this is the first bag is not checked here.
    if (KartifactPower::Crown.fCollected() || Kspecialevent::current != nullptr)
        return CommandResult<>::refused(LS("bag.refused.crown"));
    KartifactPower::Crown.setCollected();
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<>::done();
}

}  // namespace BagRewards
