#include "helpers/LootHelper.h"

#include <cmath>

#include "data/Kability.h"
#include "data/Player.h"
#include "data/artifacts/KartifactClick.h"
#include "data/artifacts/KartifactTime.h"
#include "data/daily/DailyReward.h"
#include "data/stones/Kstone.h"
#include "data/treasure/MapTreasure.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlatHelper.h"
#include "helpers/Rndm.h"
#include "helpers/VersionH.h"

namespace {

// Below 0.94 of the second draw a stone; then a daily stone for players who hold the permanent
// one, and a treasure map once maps can be followed. A share whose condition fails is a stone.
std::shared_ptr<Loot> drawOrdinaryLoot() {
    const double r = Rndm::shared().random();
    if (r >= 0.94 && r < 0.96 && Player::inst().fHasDailyRewardPermanent())
        return std::make_shared<DailyReward>(DailyReward::buildRandomLevel());
    if (r >= 0.96 && Kability::TreasureMap.fUnlocked()) return std::make_shared<MapTreasure>(MapTreasure::getRandomMeters());
    // The kind is a static table row: the result only points at it.
    return std::shared_ptr<Loot>(std::shared_ptr<Loot>{}, &Kstone::getRandomOdds());
}

}  // namespace

double LootHelper::getPercentLootChance(double multiplier) {
    double p = VersionH::percentLootClickChance();
    if (Kability::TimeStones.fUnlocked()) p *= 1.15;
    if (KartifactTime::Lucky_Clover.fCollected()) p *= 1.05;
    if (KartifactClick::Lucky_Horseshoe.fCollected()) p *= 1.05;
    if (PlatHelper::fRemoveStamina) p *= 0.9;
    return 1 - std::pow(1 - p, multiplier);
}

std::shared_ptr<Loot> LootHelper::getRandomLootOnClick(double multiplier) {
    const double q = getPercentLootChance(multiplier);
    const double r = Rndm::shared().random();
    // The artifact is a static table row: the result only points at it.
    if (KartifactClick* kartifact = KartifactClick::checkFound(r))
        return std::shared_ptr<Loot>(std::shared_ptr<Loot>{}, kartifact);
    if (r > 0.5 && r <= 0.5 + q) {
        std::shared_ptr<Loot> loot = drawOrdinaryLoot();
        Dispatcher::dispatch(hub::lootFound);
        return loot;
    }
    return nullptr;
}
