/*
 * Defines the one starter pack, which adds two artifacts to the gem stones the base class draws.
 * Its row is listed only while the player holds a starter pack countdown, and its text and loot
 * name the same two artifacts, so a change to one needs the other.
 */
#include "data/KbuybagStarterPack.h"

#include "data/Player.h"
#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/artifacts/KartifactPower.h"
#include "data/stones/Kstone.h"
#include "data/treasure/LootArtifact.h"

const std::vector<KbuybagStarterPack*>& KbuybagStarterPack::rg() {
    static KbuybagStarterPack pack;
    static const std::vector<KbuybagStarterPack*> list{&pack};
    return list;
}

// Equal smallest and largest counts leave nothing to chance: 80 becomes 104 with the usual raise,
// or 160 in a flash sale.
KbuybagStarterPack::KbuybagStarterPack()
    : Kbuybag("Starter Pack", &KstoneOther::Gem, cGem, cGem, 0, Sale{"$4.99", 4.99, 2}) {}

bool KbuybagStarterPack::fShow() const { return Player::inst().timeleftStarterPack != nullptr; }

std::string KbuybagStarterPack::desc() const {
    return Kbuybag::desc() + ", the " + KartifactPower::SupportCoin.name() + " and " +
           ArtifactAutoClicker::AutoClick.name() + " level " + std::to_string(levelAutoClick);
}

std::vector<std::shared_ptr<Loot>> KbuybagStarterPack::generateLoot() const {
    auto rgloot = Kbuybag::generateLoot();
    rgloot.push_back(std::make_shared<LootArtifact>(KartifactPower::SupportCoin, -1, true));
    rgloot.push_back(std::make_shared<LootArtifact>(ArtifactAutoClicker::AutoClick, levelAutoClick, true));
    return rgloot;
}
