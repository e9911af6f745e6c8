// The base game's stone kinds: the stones of the player's stock, in table order, and the power
// stones with their multiplier and minutes.
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneStamina.h"
#include "data/stones/KstoneTime.h"
#include "helpers/Rndm.h"

KstoneOther KstoneOther::Gem("Gem");
KstoneOther KstoneOther::Reset("Reset Stone");
KstoneOther KstoneOther::NewGameBuild("New Game+");
KstoneOther KstoneOther::Sheep("Sheep");
KstoneOther KstoneOther::Treasure("Treasure");
KstoneOther KstoneOther::City("City");
KstoneOther KstoneOther::Mine("Mine");
KstoneOther KstoneOther::Sailing("Sailing");
KstoneOther KstoneOther::SuperSailing("Super Sailing");

KstoneStamina KstoneStamina::Common("Common Stamina");
KstoneStamina KstoneStamina::Rare("Rare Stamina");
KstoneStamina KstoneStamina::Majestic("Full Stamina");

KstoneTime KstoneTime::Common("Common Time");
KstoneTime KstoneTime::Rare("Rare Time");
KstoneTime KstoneTime::Majestic("Majestic Time");

const std::vector<KstoneTime*>& KstoneTime::rg() {
    static const std::vector<KstoneTime*> list{&Common, &Rare, &Majestic};
    return list;
}

const std::vector<Kstone*>& Kstone::rg() {
    static const std::vector<Kstone*> list{&KstoneOther::Gem,   &KstoneOther::Reset,    &KstoneOther::NewGameBuild,
                                           &KstoneOther::Sheep, &KstoneOther::Treasure, &KstoneOther::City,
                                           &KstoneOther::Mine,  &KstoneOther::Sailing};
    return list;
}

Kstone& Kstone::getRandomOdds() {
    // The group draw is taken as the odds will need it; the power and time stones join this
    // table with the stones' own menus, so until then every group gives one of the others.
    Rndm::shared().random();
    const std::vector<Kstone*>& kinds = rg();
    return *kinds[static_cast<std::size_t>(Rndm::shared().integer(static_cast<double>(kinds.size())))];
}

KstonePower KstonePower::CommonPower("Common Power", 3, 0.5);
KstonePower KstonePower::RarePower("Rare Power", 5, 1);
KstonePower KstonePower::MajesticPower("Majestic Power", 10, 3);

Kstone* Kstone::fromName(const std::string& name) {
    static const std::vector<Kstone*> retired{&KstonePower::CommonPower, &KstonePower::RarePower,
                                              &KstonePower::MajesticPower, &KstoneTime::Common,
                                              &KstoneTime::Rare,           &KstoneTime::Majestic,
                                              &KstoneOther::SuperSailing,  &KstoneStamina::Common,
                                              &KstoneStamina::Rare,        &KstoneStamina::Majestic};
    for (const auto* list : {&rg(), &retired})
        for (Kstone* kstone : *list)
            if (kstone->name() == name) return kstone;
    return nullptr;
}
