/*
 * Brings a loaded save up to the present balance and shows the notices that go with it. A change
 * is pending when its flag is missing from the save record, whatever the flag's value. The record
 * is only read here, while the changes act on the live player, event data and monsters, so those
 * must hold their loaded values first. Several changes multiply what they find, so running one
 * twice would apply it twice.
 */
#include "special/halloween/HalloweenMigrations.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "data/Kgame.h"
#include "helpers/PlatHelper.h"
#include "helpers/PlayerNotices.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/UpgradeItemMonster.h"

namespace halloween_migrations {

namespace {

constexpr const char* kFlagPayment = "paymentfix";
constexpr const char* kFlagKrampus = "fKrampusReset";
// A boss's third and fourth fixed upgrades: the player's permanent click and fighter boosts.
constexpr std::size_t kUpgradesBossPermanent[] = {2, 3};

// One change and the record key whose presence means it has been made.
struct Migration {
    const char* flag;
    void (*run)(SpecialPlayerHalloween& specialplayer, SpecialDataHalloween& data);
};

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
double roundHalfUp(double value) { return std::floor(value + 0.5); }

// An upgrade missing from the list counts as level 0, which makes the power in the callers 1 and
// leaves the value as it was.
int levelOf(const std::vector<std::unique_ptr<UpgradeItemMonster>>& rgupgradeitem, std::size_t i) {
    return i < rgupgradeitem.size() ? rgupgradeitem[i]->level() : 0;
}

// Joins the lines into a single message, with a line break between them and none at the end.
void tell(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    PlayerNotices::get().message(text);
}

// The trainings gave 70% a level before and 60% since; the Cannibal and the Company Perks
// specials were stronger for the click power and the experience already bought.
void trainingsRescaled(SpecialPlayerHalloween& p, SpecialDataHalloween& data) {
    // The correction compounds over the levels bought: a damage of 1000 at level 2 becomes 1000 *
    // 0.857^2 = 734.4, rounded to 734.
    p.cHunterDamage = roundHalfUp(p.cHunterDamage * std::pow(0.857, levelOf(data.rgupgradeitem, 0)));
    p.setMultiplierBuilding(roundHalfUp(p.multiplierBuildingTrue() * std::pow(0.857, levelOf(data.rgupgradeitem, 1))));
    // These two go up instead: at level 2 a boost of 100 becomes 225 here, and 156 by the 1.25
    // below.
    p.percentClickBoostPermanent =
        roundHalfUp(p.percentClickBoostPermanent * std::pow(1.5, levelOf(data.rgupgradeitemSpecial, 0)));
    p.percentXPBoostPermanent =
        roundHalfUp(p.percentXPBoostPermanent * std::pow(1.25, levelOf(data.rgupgradeitemSpecial, 1)));
    tell({"Balance Changes", "Fighter Training and Self Training gives 60% instead of 70% Bonus (retroactive)",
          "Cannibal Upgrade and Cthulhu Click Upgrade now gives 3x Click power",
          "Increase Zombie base multiplier from 30 to 40", "Adjustments to Monster values"});
}

void zombiesRevamped(SpecialPlayerHalloween&, SpecialDataHalloween&) {
    tell({"Balance Changes", "Zombies have been revamped and should be less frustrating.",
          "Clearer info on how to beat Cthulhu", "Label for how much more damage you need to beat armor",
          "Random bug and exploit fixes", "Free Cupcake increases Upgrade cost"});
}

void cthulhuPrimeTougher(SpecialPlayerHalloween&, SpecialDataHalloween&) {
    Kmonster& prime = Kmonster::CthulhuPrime();
    // Scales the current value in place, so the flag is what keeps a later load from making it ten
    // times more again.
    prime.setHpCurrent(prime.getHpCurrent() * 10);
}

void techGuruArmor(SpecialPlayerHalloween& p, SpecialDataHalloween& data) {
    // Not rounded, unlike the trainings: level 2 leaves 0.49 of the value.
    p.setPercentArmorDecreasePerm(p.percentArmorDecreasePerm() * std::pow(0.7, levelOf(data.rgupgradeitemSpecial, 4)));
}

void rareOddsHalved(SpecialPlayerHalloween&, SpecialDataHalloween&) {
    // Covers every monster in the table, and works together with the next change: a save lacking
    // both flags takes 1000 to 500 and then to 750.
    for (Kmonster* kmonster : Kmonster::rg()) kmonster->setOneinRareRes(kmonster->oneinRareRes() / 2);
}

void rareOddsWidened(SpecialPlayerHalloween&, SpecialDataHalloween&) {
    for (Kmonster* kmonster : Kmonster::rg()) kmonster->setOneinRareRes(kmonster->oneinRareRes() * 1.5);
}

// The bosses' permanent upgrades were sold too cheaply: the levels bought go back on sale at their
// first prices, and the boosts they gave are kept.
void bossPermanentsRepriced(SpecialPlayerHalloween&, SpecialDataHalloween&) {
    // The at() call throws if a boss has fewer than four fixed upgrades, so shortening those lists
    // means changing the indices too.
    for (KmonsterSolo* boss : {&KmonsterSolo::Demon(), &KmonsterSolo::Trex(), &KmonsterSolo::Krampus()})
        for (std::size_t i : kUpgradesBossPermanent) boss->rgupgradeitemStatic.at(i)->reset();
}

// The balance changes, in the order they were made.
constexpr Migration kBalance[] = {
    {"balanceFix", &trainingsRescaled},  {"balanceFix2", &zombiesRevamped}, {"balanceFix3", &cthulhuPrimeTougher},
    {"balanceFix4", &techGuruArmor},     {"balanceFix5", &rareOddsHalved},  {"balanceFix6", &rareOddsWidened},
    {"balanceFix7", &bossPermanentsRepriced},
};

}  // namespace

// Tests each flag on its own, so a save gets just the changes it lacks, in the table's order; one
// with no flags gets all seven and two messages. Add new changes at the end, since later ones work
// on the results of earlier ones.
void runBalance(const SaveObject& record, SpecialPlayerHalloween& specialplayer, SpecialDataHalloween& data) {
    for (const Migration& migration : kBalance)
        if (record.find(migration.flag) == record.end()) migration.run(specialplayer, data);
}

// Resets the boss once for a save without the flag; a save that has it keeps its Krampus as
// loaded.
void restartKrampus(const SaveObject& record, const SpecialPlayerHalloween& specialplayer) {
    if (record.find(kFlagKrampus) != record.end()) return;
    KmonsterSolo& krampus = KmonsterSolo::Krampus();
    krampus.reset(true);
    // Comes after the reset, so a player who has already reached that world ends with the boss
    // unlocked whatever the reset did to its lock.
    if (specialplayer.iNewWorld >= SpecialPlayerHalloween::iNewWorldKrampus) krampus.setLocked(false);
}

// Shown only when three things hold together: the record lacks the flag, the platform is Android
// and the game runs standalone.
void showPaymentNotice(const SaveObject& record) {
    if (record.find(kFlagPayment) != record.end() || !PlatHelper::fAndroid || !Kgame::fStandalone()) return;
    PlayerNotices::get().messageCloseLocked(
        "Payments were not working in this app until this version.  If you've made a successful Purchase in this app "
        "before now, you should get it now, in this startup.  If you didn't, try restarting the app, or email me at " +
        AppConfig::current().supportAddress,
        secondsPaymentNoticeLocked);
}

}  // namespace halloween_migrations
