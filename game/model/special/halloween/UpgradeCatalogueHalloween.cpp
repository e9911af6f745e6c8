/*
 * Fills two upgrade lists owned by the caller: trainings and monster unlocks go into the regular
 * one, permanent upgrades into the special one. The split has consequences, since the event data's
 * partial reset and world pricing reach only the regular list. Effects and labels are closures
 * that ask for the player each time they run, so the lists can be built before a player exists;
 * without one, effects do nothing and labels are empty. Those closures hold this catalogue's
 * address, so it must live as long as the upgrades do. Shield breaks belong to the monsters and
 * are added by a separate call.
 */
#include "special/halloween/UpgradeCatalogueHalloween.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "data/Kfont.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/CostIncreaserSpecial.h"
#include "special/halloween/HalloweenResources.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/UpgradeItemClickHalloween.h"
#include "special/halloween/UpgradeItemMonsterUnlock.h"
#include "special/halloween/UpgradeItemShieldBreak.h"

namespace {

// Applied by both trainings. The Hunter Training text spells out 60%, so the two must be changed
// together.
constexpr double factorTraining = 1.6;
constexpr double costTraining = 300;
// This and the level step shape Hunter Training's price only; Self Training is given the ladder
// alone.
constexpr double factorCostTraining = 3;
constexpr int levelStepTraining = 5;
// "Anatomist" is maxed once the Skeleton's rare odds are this good, "Tech Guru" once armor is cut
// to this share.
constexpr double oneinRareResBest = 25'000;
// Reached from above: starting at 1, fifteen cuts of 20% leave about 0.035 and the sixteenth about
// 0.028, so "Tech Guru" is maxed after sixteen.
constexpr double percentArmorLeast = 0.03;

// The two bosses' helpers that the "Free Cupcake" never gives.
constexpr std::string_view rgnameNeverFree[] = {"Krampus Whip", "Recruit Kids"};

// One row makes one upgrade for the monster with that id; both numbers are passed on unchanged.
struct ShieldBreakRow {
    std::string_view idMonster;
    double costStart;
    double factorCost;
};

constexpr ShieldBreakRow rgshieldbreak[] = {
    {"mumm", 400'000, 2},   {"zomb", 10'000'000, 2}, {"cthul", 500'000'000, 2}, {"were", 200'000'000, 2},
    {"cthul2", 5e14, 2},    {"vamp", 6e10, 2},       {"cthul3", 5e17, 2},       {"alien", 5e13, 2},
    {"cthul4", 5e19, 2},    {"orvd", 5e15, 2},       {"cthul5", 2.5e26, 2},     {"kramp", 2'000, 4},
    {"demon", 2'000, 3},    {"trex", 2'000, 5},
};

// Makes new price objects on each call, which matters because world scaling changes them in place:
// a shared one would be scaled once for each upgrade holding it. Amounts are taken as given,
// negative ones included.
UpgradeCosts costsOf(std::initializer_list<std::pair<Kresource*, double>> amounts) {
    UpgradeCosts costs;
    for (const auto& [kresource, amount] : amounts) costs.push_back(std::make_shared<AttrCRes>(*kresource, amount));
    return costs;
}

// Rounded to a whole number, so a boost of 8 reads "8x" and a fraction never shows.
std::string stFactor(double factor) { return Kfont::formatInteger(std::round(factor)) + "x"; }

}  // namespace

UpgradeCatalogueHalloween::UpgradeCatalogueHalloween(HalloweenResources& resources,
                                                     std::function<SpecialPlayerHalloween*()> functionPlayer,
                                                     Upgrades& rgupgradeitem, Upgrades& rgupgradeitemSpecial)
    : _resources(resources),
      _functionPlayer(std::move(functionPlayer)),
      _rgupgradeitem(rgupgradeitem),
      _rgupgradeitemSpecial(rgupgradeitemSpecial) {
    // The order of these calls puts the trainings ahead of the unlocks in the regular list.
    // _functionGotoMonster is not set yet, which does no harm because the unlocks look at it only
    // when they run.
    buildTrainings();
    buildUnlocks();
    buildSpecials();
}

UpgradeCatalogueHalloween::~UpgradeCatalogueHalloween() = default;

void UpgradeCatalogueHalloween::buildTrainings() {
    HalloweenResources& r = _resources;
    const CostIncreaserLadder& ladder = Kmonster::costLadder();
    _rgupgradeitem.push_back(std::make_unique<UpgradeItemMonster>(
        "Hunter Training",
        UpgradeItem::Effects{std::make_shared<AttrBBasic>("Fighter damage increases by 60%",
                                                          [this] {
                                                              // The fighters' damage is rounded up, so the first
                                                              // purchase takes it from 2 to 4, more than the 60%
                                                              // in the text.
                                                              if (SpecialPlayerHalloween* p = player())
                                                                  p->upgradeHunters(factorTraining);
                                                          })},
        [this] {
            const SpecialPlayerHalloween* p = player();
            return p ? Kfont::formatInteger(p->cHunterDamage) : std::string();
        },
        nullptr, costsOf({{&r.kresourceBones, costTraining}}),
        std::make_unique<CostIncreaserMultHallow>(ladder, factorCostTraining, levelStepTraining)));
    // Nothing here applies the factor; the item receives it along with a way to reach the player.
    _rgupgradeitem.push_back(std::make_unique<UpgradeItemClickHalloween>(
        "Self Training", factorTraining, [this]() -> SpecialPlayer* { return player(); },
        costsOf({{&r.kresourceBones, costTraining}}), ladder));
}

void UpgradeCatalogueHalloween::buildUnlocks() {
    HalloweenResources& r = _resources;
    Kresource* bones = &r.kresourceBones;
    Kresource* gauze = &r.kresourceBandage;
    Kresource* hands = &r.kresourceHand;
    Kresource* claws = &r.kresourceClaw;
    Kresource* blood = &r.kresourceBlood;
    Kresource* rayguns = &r.kresourceGun;
    Kresource* clicks = &r.kresourceClicks;
    Kresource* head = &r.kresourceCthulhuHead;
    Kresource* skulls = &r.kresourceSkull;
    Kresource* ankhs = &r.kresourceAnkh;
    // Only a row of the local table below; its costs are moved into the upgrade, so each row can
    // be used once.
    struct Unlock {
        Kmonster& kmonster;
        const char* name;
        const char* description;
        UpgradeCosts costs;
    };
    // The last price is the double nearest two thirds of 1e17.
    constexpr double endTimes = 6.6666666666666664e16;
    // These amounts are for world 0. Each world multiplies ordinary resources by MULTIPLY_WORLD,
    // adds one to rare ones and leaves Cthulhu Heads alone, so in world 2 the Werewolf still costs
    // one head while its 1e9 bones have been multiplied twice.
    Unlock rgunlock[] = {
        {Kmonster::Mummy(), "Cursed World", "Discover Mummies", costsOf({{bones, 70'000}})},
        {Kmonster::Zombie(), "Zombie Outbreak", "Discover Zombies", costsOf({{bones, 15e6}, {gauze, 15e6}})},
        {Kmonster::Cthulhu(), "R'lyeh Awakens", "Cthulhu Appears",
         costsOf({{bones, 150e6}, {gauze, 125e6}, {hands, 100e6}})},
        {Kmonster::Werewolf(), "Lycanthrope Plague", "Discover Werewolves",
         costsOf({{bones, 1e9}, {gauze, 1e9}, {hands, 1e9}, {head, 1}})},
        {Kmonster::CthulhuPrime(), "1,000 Years Passes", "Cthulhu Prime Appears",
         costsOf({{bones, 2e10}, {gauze, 2e10}, {hands, 2e10}, {claws, 2e10}})},
        {Kmonster::Vampire(), "Vampiric Spell", "Discover Vampires",
         costsOf({{bones, 1e11}, {gauze, 1e11}, {hands, 1e11}, {claws, 1e11}, {head, 1}})},
        {Kmonster::ShadowCthulhu(), "Darkness Overcomes", "Shadow Cthulhu Appears",
         costsOf({{skulls, 1}, {ankhs, 1}, {hands, 1e12}, {claws, 1e12}, {blood, 1e12}})},
        {Kmonster::Alien(), "Detecting a Signal", "Discover Aliens",
         costsOf({{skulls, 1}, {ankhs, 1}, {hands, 5e12}, {claws, 5e12}, {blood, 5e12}, {head, 1}})},
        {Kmonster::GhostCthulhu(), "Ghastly Visions", "Ghost Cthulhu Appears",
         costsOf({{bones, 1e14}, {gauze, 9e13}, {hands, 8e13}, {claws, 7e13}, {blood, 6e13}, {rayguns, 5e13}})},
        {Kmonster::Orvid(), "The Creator Approaches", "Discover Orvids",
         costsOf({{skulls, 1},
                  {ankhs, 1},
                  {&r.kresourceBrains, 1},
                  {&r.kresourceSilver, 1},
                  {&r.kresourceWing, 1},
                  {&r.kresourceUfo, 1},
                  {rayguns, 5e15},
                  {head, 1}})},
        {Kmonster::CthulhuForever(), "The End Times", "Cthulhu Forever...",
         costsOf({{bones, endTimes},
                  {gauze, endTimes},
                  {hands, endTimes},
                  {claws, endTimes},
                  {blood, endTimes},
                  {rayguns, endTimes},
                  {clicks, endTimes}})},
    };
    for (Unlock& unlock : rgunlock)
        _rgupgradeitem.push_back(std::make_unique<UpgradeItemMonsterUnlock>(
            unlock.kmonster, unlock.name, unlock.description, std::move(unlock.costs), Kmonster::costLadder(),
            [this](Kmonster& kmonster) {
                // Tested when the unlock runs, not when it is built, so a function set later
                // reaches these items too.
                if (_functionGotoMonster) _functionGotoMonster(kmonster);
            }));
}

void UpgradeCatalogueHalloween::buildSpecials() {
    HalloweenResources& r = _resources;
    // Turns functions that take a player into the parameterless ones an upgrade needs, so the
    // entries below need no check for a missing player.
    auto special = [this](const char* name, const char* description, std::function<void(SpecialPlayerHalloween&)> apply,
                          std::function<std::string(const SpecialPlayerHalloween&)> current,
                          std::function<bool(const SpecialPlayerHalloween&)> max, UpgradeCosts costs) {
        auto trigger = [this, apply = std::move(apply)] {
            if (SpecialPlayerHalloween* p = player()) apply(*p);
        };
        // Stays empty when no function was given. Wrapping a null one would hand over a closure
        // that looks usable and throws as soon as it is called with a player.
        std::function<std::string()> stCurrent;
        if (current)
            stCurrent = [this, current = std::move(current)] {
                const SpecialPlayerHalloween* p = player();
                return p ? current(*p) : std::string();
            };
        std::function<bool()> fMax;
        if (max)
            fMax = [this, max = std::move(max)] {
                const SpecialPlayerHalloween* p = player();
                // Without a player the upgrade counts as not maxed.
                return p && max(*p);
            };
        _rgupgradeitemSpecial.push_back(std::make_unique<UpgradeItemMonster>(
            name, UpgradeItem::Effects{std::make_shared<AttrBBasic>(description, std::move(trigger))},
            std::move(stCurrent), std::move(fMax), std::move(costs), std::make_unique<CostIncreaserSpecial>()));
    };
    // The same field carries the Evil Eye Ward's doubling, so the label shows both effects
    // together.
    special(
        "Cannibal", "Permanent 2x Click Damage", [](SpecialPlayerHalloween& p) { p.percentClickBoostPermanent *= 2; },
        [](const SpecialPlayerHalloween& p) { return stFactor(p.percentClickBoostPermanent); }, nullptr,
        costsOf({{&r.kresourceSkull, 1}, {&r.kresourceBrains, -1}, {&r.kresourceWing, -2}}));
    special(
        "Company Perks", "Permanent 2x Fighter Damage", [](SpecialPlayerHalloween& p) { p.percentWorkBoostPermanent *= 2; },
        [](const SpecialPlayerHalloween& p) { return stFactor(p.percentWorkBoostPermanent); }, nullptr,
        costsOf({{&r.kresourceAnkh, 1}, {&r.kresourceWing, -1}, {&r.kresourceGame, -5}}));
    special(
        "Scholar", "Permanent 3x XP Upgrade", [](SpecialPlayerHalloween& p) { p.percentXPBoostPermanent *= 3; },
        [](const SpecialPlayerHalloween& p) { return stFactor(p.percentXPBoostPermanent); }, nullptr,
        costsOf({{&r.kresourceBrains, 1}, {&r.kresourceAnkh, -1}, {&r.kresourceUfo, -3}}));
    // The effect goes to every monster in the table, while the label and the limit are read from
    // the Skeleton alone. The number compared is the N of "one in N", so smaller is better and the
    // limit is reached from above.
    special(
        "Anatomist", "Increase odds of finding Rare resource by 10%",
        [](SpecialPlayerHalloween&) {
            for (Kmonster* kmonster : Kmonster::rg()) kmonster->descreaseOddsSpecial(0.9);
        },
        [](const SpecialPlayerHalloween&) { return Kmonster::Skeleton().getStOddsSpecial(); },
        [](const SpecialPlayerHalloween&) { return Kmonster::Skeleton().oneinRareRes() <= oneinRareResBest; },
        costsOf({{&r.kresourceSkull, 1}, {&r.kresourceWing, -1}, {&r.kresourceBrains, -2}}));
    // The label shows the armor that is left, not the cut: two purchases from 1 give 0.64 and read
    // "64%".
    special(
        "Tech Guru", "Decrease all Monster Armor by 20%",
        [](SpecialPlayerHalloween& p) { p.setPercentArmorDecreasePerm(p.percentArmorDecreasePerm() * 0.8); },
        [](const SpecialPlayerHalloween& p) {
            return Kfont::formatInteger(std::round(p.percentArmorDecreasePerm() * 100)) + "%";
        },
        [](const SpecialPlayerHalloween& p) { return p.percentArmorDecreasePerm() <= percentArmorLeast; },
        costsOf({{&r.kresourceSilver, 1}, {&r.kresourceUfo, -2}, {&r.kresourceGame, -4}}));
    // Adds a pending reward instead of changing a multiplier, so there is no current value to show
    // and no limit to pass.
    special(
        "Archaeologist", "Get 1 Cthulhu Levelups!", [](SpecialPlayerHalloween& p) { p.addLevelBonusSpecial(); }, nullptr,
        nullptr, costsOf({{&r.kresourceAnkh, 2}, {&r.kresourceSilver, -1}, {&r.kresourceGame, -3}}));
}

// Decided by address in the special list, so neither name nor type plays a part.
bool UpgradeCatalogueHalloween::fSpecialUpgrade(const UpgradeItem& upgradeitem) const {
    return std::any_of(_rgupgradeitemSpecial.begin(), _rgupgradeitemSpecial.end(),
                       [&](const auto& special) { return special.get() == &upgradeitem; });
}

// Only answers the question: the free upgrade is not used up here, and whoever grants it has to
// clear the flag through setNextUpgradeFree.
bool UpgradeCatalogueHalloween::fFreeUpgrade(const UpgradeItem& upgradeitem,
                                             const SpecialPlayerHalloween& specialplayer) const {
    if (!specialplayer.fNextUpgradeFree() || upgradeitem.fMax()) return false;
    // Unlocks share the regular list with the trainings, so they are told apart by type; the
    // special ones are told apart by their list.
    if (dynamic_cast<const UpgradeItemMonsterUnlock*>(&upgradeitem) || fSpecialUpgrade(upgradeitem)) return false;
    // Matched by name, because those two upgrades are not built in this catalogue. Renaming one
    // without changing the table above would make it eligible.
    return std::none_of(std::begin(rgnameNeverFree), std::end(rgnameNeverFree),
                        [&](std::string_view name) { return upgradeitem.name() == name; });
}

// May be called after the unlocks are built, since they read this member when they run; an empty
// function turns the jump off.
void UpgradeCatalogueHalloween::setGotoMonster(std::function<void(Kmonster&)> functionGotoMonster) {
    _functionGotoMonster = std::move(functionGotoMonster);
}

// Const because it changes the monsters and not the catalogue. Each call creates a new upgrade for
// each matched row, so one call per set of monsters is enough.
void UpgradeCatalogueHalloween::addShieldBreaks() const {
    for (const ShieldBreakRow& row : rgshieldbreak) {
        Kmonster* kmonster = Kmonster::fromId(row.idMonster);
        // A row whose id matches no monster is skipped, and the remaining rows are still added.
        if (!kmonster) continue;
        kmonster->addUpgradeItem(
            std::make_unique<UpgradeItemShieldBreak>(*kmonster, 0.5, row.costStart, row.factorCost));
    }
}
