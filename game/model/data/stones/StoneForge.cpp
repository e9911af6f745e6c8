#include "data/stones/StoneForge.h"

#include <algorithm>

#include "data/Player.h"
#include "data/artifacts/ArtifactGemForge.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstoneStamina.h"
#include "helpers/PlatHelper.h"
#include "helpers/SaveHelper.h"

namespace {

// Checks the amount against the player's Gem stones, then takes them; `grant` gives what they buy.
template <class Grant>
ForgeResult payAndGrant(int price, int amount, Grant grant) {
    Player& player = Player::inst();
    ForgeResult result{.kind = ForgeResult::Kind::Done, .amount = amount, .cost = amount * price};
    if (amount <= 0) result.kind = ForgeResult::Kind::NothingChosen;
    else if (amount > StoneForge::cMaxPerTrade) result.kind = ForgeResult::Kind::TooMany;
    else if (!player.removeStone(KstoneOther::Gem, result.cost)) result.kind = ForgeResult::Kind::NotEnough;
    if (!result.fDone()) return result;
    player.setCGemsUsedTraded(player.cGemsUsedTraded() + result.cost);
    grant();
    return result;
}

}  // namespace

int StoneForge::cMax(int price) {
    if (price <= 0) return 0;
    return std::min(cMaxPerTrade, Player::inst().cGem() / price);
}

ForgeResult StoneForge::forgeStones(Kstone& kstone, int amount) {
    if (!kstone.fCanTradeForGem() || kstone.ratioGem() <= 0 || &kstone == &KstoneOther::Gem)
        return {.kind = ForgeResult::Kind::NotForgeable, .amount = amount};
    return payAndGrant(kstone.ratioGem(), amount, [&] { Player::inst().addStone(kstone, amount); });
}

ForgeResult StoneForge::forgeLevelups(int amount) {
    return payAndGrant(cGemLevelup, amount, [amount] {
        for (int i = 0; i < amount; ++i) Player::inst().addLevelBonus(-1);
    });
}

bool StoneForge::fForgeableToGem(const Kstone& kstone) {
    if (&kstone == &KstoneOther::Gem || kstone.fHidden()) return false;
    return !(PlatHelper::fRemoveStamina && dynamic_cast<const KstoneStamina*>(&kstone));
}

ForgeResult StoneForge::forgeGem(Kstone& kstone) {
    ForgeResult result{.kind = ForgeResult::Kind::NotForgeable, .amount = 1};
    if (!ArtifactGemForge::GemForge.fCollected() || !fForgeableToGem(kstone)) return result;
    Player& player = Player::inst();
    if (!player.removeStone(kstone, 1)) {
        result.kind = ForgeResult::Kind::NotEnough;
        return result;
    }
    player.addStone(KstoneOther::Gem, 1, false);
    result.kind = ForgeResult::Kind::Done;
    return result;
}

bool StoneForge::fGemOfferDue() {
    const Player& player = Player::inst();
    return !PlatHelper::fUnderground() && !player.fSeenApprenticeUpsell && player.cGem() <= cGemOfferAtMost;
}

void StoneForge::answerGemOffer() {
    Player::inst().fSeenApprenticeUpsell = true;
    SaveHelper::save();
    SaveHelper::flush();
}
