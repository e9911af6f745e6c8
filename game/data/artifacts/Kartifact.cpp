#include "data/artifacts/Kartifact.h"

#include "data/artifacts/ArtifactGemForge.h"
#include "data/artifacts/ArtifactRedButton.h"

#include "data/Player.h"
#include "data/treasure/Ktreasure.h"

namespace {

void doubleEveryMultiplier() {
    Player& player = Player::inst();
    player.setMultiplierBuilding(2 * player.multiplierBuildingTrue());
    player.setMultiplierMining(2 * player.multiplierMiningTrue());
    player.setMultiplierRefining(2 * player.multiplierRefiningTrue());
    player.percentShipFaster *= 2;
    player.setMultiplierXP(2 * player.multiplierXP());
}

}  // namespace

Kartifact KartifactTime::Beads("ancient_mask", {}, false, 13);
Kartifact KartifactTime::Lucky_Clover("lucky_hat", {}, false, 14);
Kartifact KartifactPower::Sapphire("sapphire", {}, false, 40);
Kartifact KartifactPower::Theater_Mask("theater_mask", {}, false, 11);
Kartifact KartifactPower::Earth("earth", {}, false, 22);
Kartifact KartifactPower::SeaHeart("SeaHeart", {}, false, 17);
Kartifact KartifactPower::ShipBottle("ShipBottle", {}, false, 50);
Kartifact KartifactPower::MagicMushroom("MagicMushroom", {}, false, 24);
Kartifact KartifactPower::CrystalSkull("CrystalSkull", {}, false, 25);
Kartifact KartifactPower::SupportCoin("SupportCoin", {}, false, 21);
Kartifact KartifactPower::Dice("Dice", {}, false, 16);
Kartifact KartifactPower::Lockpick("Lockpick", [] {
    for (const auto& treasure : Player::inst().rgtreasure) treasure->onLockpickAttained();
}, false, 51);
Kartifact KartifactPower::Compass("Compass", {}, false, 12);
Kartifact KartifactPower::Ruby("Ruby", doubleEveryMultiplier, true, 39);
Kartifact KartifactPower::Emerald("Emerald", doubleEveryMultiplier, true, 35);
Kartifact KartifactPower::Diamond("Diamond", doubleEveryMultiplier, true, 34);
Kartifact ArtifactAutoClicker::AutoClick("AutoClick", {}, false, 23);

Kartifact ArtifactGemForge::GemForge("Gem Forge", {}, false, 33, "crystal_ball",
                                     "An ancient forge that melts any stone down into a Gem Stone.");
Kartifact ArtifactRedButton::RedButton("Big Red Button", {}, false, 38, "red_button");

void Kartifact::init() {
    ArtifactGemForge::GemForge.setCondition("Complete \"Master Forger\" Achievement");
    ArtifactRedButton::RedButton.setCondition("Complete \"Timeline\" Achievement");
}

void Kartifact::resetAll() {
    for (Kartifact* artifact : {&KartifactTime::Beads, &KartifactTime::Lucky_Clover, &KartifactPower::Sapphire,
                                &KartifactPower::Theater_Mask, &KartifactPower::Earth, &KartifactPower::SeaHeart,
                                &KartifactPower::ShipBottle, &KartifactPower::CrystalSkull, &KartifactPower::SupportCoin,
                                &KartifactPower::Dice, &KartifactPower::Lockpick, &KartifactPower::Compass,
                                &KartifactPower::Ruby, &KartifactPower::Emerald, &KartifactPower::Diamond,
                                &ArtifactAutoClicker::AutoClick, &ArtifactGemForge::GemForge, &ArtifactRedButton::RedButton})
        artifact->reset();
}

Kartifact* Kartifact::fromID(const std::string& id) {
    for (Kartifact* artifact : rgMenu())
        if (artifact->id() == id) return artifact;
    for (Kartifact* artifact : {&ArtifactRedButton::RedButton, &KartifactPower::Earth, &KartifactPower::SupportCoin,
                                &KartifactPower::Lockpick, &KartifactPower::Compass, &KartifactPower::Ruby,
                                &KartifactPower::Emerald, &KartifactPower::Diamond})
        if (artifact->id() == id) return artifact;
    return nullptr;
}

const std::vector<Kartifact*>& Kartifact::rgMenu() {
    // The new game's artifacts follow once they have rows of their own.
    static const std::vector<Kartifact*> rg{&KartifactTime::Beads,         &KartifactTime::Lucky_Clover,
                                            &KartifactPower::Sapphire,     &KartifactPower::Theater_Mask,
                                            &KartifactPower::SeaHeart,     &KartifactPower::ShipBottle,
                                            &KartifactPower::MagicMushroom, &KartifactPower::CrystalSkull,
                                            &KartifactPower::Dice,         &ArtifactAutoClicker::AutoClick,
                                            &ArtifactGemForge::GemForge};
    return rg;
}

void Kartifact::setCollected() {
    if (_fCollected && !_fPowerEachCollect) return;
    _fCollected = true;
    if (power) power();
}

Kartifact& KartifactPower::fromNewNewGamePlus() {
    if (!Ruby.fCollected()) return Ruby;
    if (!Emerald.fCollected()) return Emerald;
    return Diamond;
}
