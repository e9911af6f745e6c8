/*
 * Trades Gem stones for other stones or level bonuses, and single stones back into a Gem stone.
 * Purchases share payAndGrant, which checks the amount, takes the payment, runs the caller's grant
 * and saves. forgeGem follows the same order by itself, because it pays with the stone and not
 * with Gem stones.
 */
#include "data/stones/StoneForge.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/Player.h"
#include "data/artifacts/ArtifactGemForge.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstoneStamina.h"
#include "helpers/PlatHelper.h"
#include "helpers/SaveHelper.h"

namespace {

void saveNow() {
    // flush follows so that the save is written out now and not left pending.
    SaveHelper::save();
    SaveHelper::flush();
}

// Checks the amount against the player's Gem stones, then takes them; `grant` gives what they buy.
template <class Grant>
ForgeResult payAndGrant(int price, int amount, Grant grant) {
    Player& player = Player::inst();
    if (amount <= 0) return ForgeResult::refused(StoneForge::stNothingChosen);
    // The cap comes before the multiplication below and keeps the cost small: 999 stones at a
    // price of 50 cost 49'950.
    if (amount > StoneForge::cMaxPerTrade) return ForgeResult::refused(LS("stone_forge.refused.too_many", StoneForge::cMaxPerTrade));
    const Forged forged{.amount = amount, .cost = amount * price};
    // removeStone is also the check that the player can pay; when it fails, neither the traded
    // total nor the grant is reached.
    if (!player.removeStone(KstoneOther::Gem, forged.cost)) return ForgeResult::refused(StoneForge::stGemsGone);
    player.setCGemsUsedTraded(player.cGemsUsedTraded() + forged.cost);
    grant();
    saveNow();
    return ForgeResult::done(forged);
}

}  // namespace

int StoneForge::cMax(int price) {
    // Guards the division. At a price of 5, 57 Gem stones allow 11; at a price of 2, 5000 would
    // allow 2500 and are cut to 999.
    if (price <= 0) return 0;
    return std::min(cMaxPerTrade, Player::inst().cGem() / price);
}

ForgeResult StoneForge::forgeStones(Kstone& kstone, int amount) {
    // A price of 0 is refused too, since payAndGrant would hand the stones out for nothing.
    if (!kstone.fCanTradeForGem() || kstone.ratioGem() <= 0 || &kstone == &KstoneOther::Gem)
        return ForgeResult::refused(LS("stone_forge.refused.not_forgeable"));
    return payAndGrant(kstone.ratioGem(), amount, [&] { Player::inst().addStone(kstone, amount); });
}

ForgeResult StoneForge::forgeLevelups(int amount) {
    return payAndGrant(cGemLevelup, amount, [amount] {
        // Each bonus is added by its own call, so 3 level-ups cost 30 Gem stones and make three
        // calls.
        for (int i = 0; i < amount; ++i) Player::inst().addLevelBonus(-1);
    });
}

bool StoneForge::fForgeableToGem(const Kstone& kstone) {
    if (&kstone == &KstoneOther::Gem || kstone.fHidden()) return false;
    // The cast recognises stamina stones by type, so they stay excluded even if one is unhidden.
    return !(PlatHelper::fRemoveStamina && dynamic_cast<const KstoneStamina*>(&kstone));
}

ForgeResult StoneForge::forgeGem(Kstone& kstone) {
    if (!ArtifactGemForge::GemForge.fCollected() || !fForgeableToGem(kstone))
        return ForgeResult::refused(LS("stone_forge.refused.not_forgeable"));
    Player& player = Player::inst();
    if (!player.removeStone(kstone, 1)) return ForgeResult::refused(Kstone::stNotHeld);
    player.addStone(KstoneOther::Gem, 1, false);
    saveNow();
    // The amount is the Gem stone made; the cost is 0 because no Gem stones were paid.
    return ForgeResult::done({.amount = 1, .cost = 0});
}

bool StoneForge::fGemOfferDue() {
    const Player& player = Player::inst();
    // The limit is inclusive: 5 Gem stones still bring the offer, 6 do not.
    return !PlatHelper::fUnderground() && !player.fSeenApprenticeUpsell && player.cGem() <= cGemOfferAtMost;
}

void StoneForge::answerGemOffer() {
    // Set before the save, so the answer is part of what is written.
    Player::inst().fSeenApprenticeUpsell = true;
    SaveHelper::save();
    SaveHelper::flush();
}
