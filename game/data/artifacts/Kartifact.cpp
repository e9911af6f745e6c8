/*
 * Defines the artifacts declared in the header, together with their ids and powers, and the lists
 * through which they are looked up, shown and reset. Each artifact is one static object, so the
 * lists hold plain pointers and see every change of ownership. Collecting goes through
 * setCollected, which marks the artifact owned and then runs its power, if it has one. Powers
 * reach the player only at that moment, not while the statics are being built.
 */
#include "data/artifacts/Kartifact.h"

#include "data/Player.h"
#include "data/treasure/Ktreasure.h"

namespace {

// Each figure is doubled from its current value, so repeated collects compound: a
// percentShipFaster of 10 becomes 20, then 40.
void doubleEveryMultiplier() {
    Player& player = Player::inst();
    player.setMultiplierBuilding(2 * player.multiplierBuildingTrue());
    player.setMultiplierMining(2 * player.multiplierMiningTrue());
    player.setMultiplierRefining(2 * player.multiplierRefiningTrue());
    player.percentShipFaster *= 2;
    player.setMultiplierXP(2 * player.multiplierXP());
}

}  // namespace

Kartifact KartifactTime::Beads("ancient_mask");
Kartifact KartifactTime::Lucky_Clover("lucky_hat");
Kartifact KartifactPower::Sapphire("sapphire");
Kartifact KartifactPower::Theater_Mask("theater_mask");
Kartifact KartifactPower::Earth("earth");
Kartifact KartifactPower::SeaHeart("SeaHeart");
Kartifact KartifactPower::ShipBottle("ShipBottle");
Kartifact KartifactPower::MagicMushroom("MagicMushroom");
Kartifact KartifactPower::CrystalSkull("CrystalSkull");
Kartifact KartifactPower::SupportCoin("SupportCoin");
Kartifact KartifactPower::Dice("Dice");
// Only the treasures the player holds when the lockpick is collected are told by this call.
Kartifact KartifactPower::Lockpick("Lockpick", [] {
    for (const auto& treasure : Player::inst().rgtreasure) treasure->onLockpickAttained();
});
Kartifact KartifactPower::Compass("Compass");
// The true argument on the three gems lets a repeated collect double the multipliers again.
Kartifact KartifactPower::Ruby("Ruby", doubleEveryMultiplier, true);
Kartifact KartifactPower::Emerald("Emerald", doubleEveryMultiplier, true);
Kartifact KartifactPower::Diamond("Diamond", doubleEveryMultiplier, true);
Kartifact ArtifactAutoClicker::AutoClick("AutoClick");

namespace {

// The Gem Forge and the Big Red Button, which achievements grant; their powers come with the
// artifacts' own kinds.
Kartifact GemForge("crystal_ball");
// Local to this file, so other code gets it through fromID with its id.
Kartifact RedButton("red_button");

const std::vector<Kartifact*>& rgRegistered() {
    static const std::vector<Kartifact*> rg{&KartifactTime::Beads, &KartifactTime::Lucky_Clover, &KartifactPower::Sapphire,
                                            &KartifactPower::Theater_Mask, &KartifactPower::Earth, &KartifactPower::SeaHeart,
                                            &KartifactPower::ShipBottle, &KartifactPower::MagicMushroom,
                                            &KartifactPower::CrystalSkull, &KartifactPower::SupportCoin,
                                            &KartifactPower::Dice, &KartifactPower::Lockpick, &KartifactPower::Compass,
                                            &KartifactPower::Ruby, &KartifactPower::Emerald, &KartifactPower::Diamond,
                                            &ArtifactAutoClicker::AutoClick, &GemForge, &RedButton};
    return rg;
}

}  // namespace

// The match is exact and case-sensitive, and ids need not resemble the variable: "ancient_mask"
// gives Beads. Callers must handle a null result.
Kartifact* Kartifact::fromID(std::string_view id) {
    for (Kartifact* artifact : rgRegistered())
        if (artifact->name() == id) return artifact;
    return nullptr;
}

// Clears ownership only. What a power has already done, such as doubled multipliers, is not undone
// here.
void Kartifact::resetAll() {
    GemForge.reset();
    RedButton.reset();
    for (Kartifact* artifact : {&KartifactTime::Beads, &KartifactTime::Lucky_Clover, &KartifactPower::Sapphire,
                                &KartifactPower::Theater_Mask, &KartifactPower::Earth, &KartifactPower::SeaHeart,
                                &KartifactPower::ShipBottle, &KartifactPower::CrystalSkull, &KartifactPower::SupportCoin,
                                &KartifactPower::Dice, &KartifactPower::Lockpick, &KartifactPower::Compass,
                                &KartifactPower::Ruby, &KartifactPower::Emerald, &KartifactPower::Diamond,
                                &ArtifactAutoClicker::AutoClick})
        artifact->reset();
}

const std::vector<Kartifact*>& Kartifact::rgMenu() {
    // The new game's artifacts follow once they have rows of their own.
    static const std::vector<Kartifact*> rg{&KartifactTime::Beads,         &KartifactTime::Lucky_Clover,
                                            &KartifactPower::Sapphire,     &KartifactPower::Theater_Mask,
                                            &KartifactPower::SeaHeart,     &KartifactPower::ShipBottle,
                                            &KartifactPower::MagicMushroom, &KartifactPower::CrystalSkull,
                                            &KartifactPower::Dice,         &ArtifactAutoClicker::AutoClick};
    return rg;
}

// A second collect of Lockpick returns at the first line, while a second collect of Ruby runs its
// power again. Ownership is set before the power runs, so code called from the power already sees
// the artifact as owned.
void Kartifact::setCollected() {
    if (_fCollected && !_fPowerEachCollect) return;
    _fCollected = true;
    if (power) power();
}

// Only picks the gem; the caller has to collect it to move the ladder on. Successive collects give
// Ruby, Emerald, Diamond, then Diamond each time.
Kartifact& KartifactPower::fromNewNewGamePlus() {
    if (!Ruby.fCollected()) return Ruby;
    if (!Emerald.fCollected()) return Emerald;
    return Diamond;
}
