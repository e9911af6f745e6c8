/*
 * Builds the table of ship kinds with their speeds, crews, holds, costs and fuel, and finds kinds
 * by name or in table order. createCatalogue must run before init, which uses the kinds without a
 * null test. A kind keeps all its levels in one list, three for the base game and three more for
 * each new-game-plus round, so level i of round n stands at 3n + i. makeKbuildablePlus lengthens
 * that list, updateRgBuildableLevelPlus gives the new levels their prerequisites, and
 * removeBuildPhasePlus cuts the list back.
 */
#include "data/ship/Kship.h"

#include <stdexcept>

#include "app/LangH.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/building/AttrCRes.h"
#include "data/building/Kbuildcat.h"
#include "data/ship/BuildPhaseShip.h"
#include "special/Kspecialevent.h"

namespace {

// A vector of pointers to ship levels does not convert to a vector of base pointers, so the levels
// are moved over one by one. Their order is the level number and must stay.
std::vector<std::unique_ptr<BuildPhase>> asPhases(std::vector<std::unique_ptr<BuildPhaseShip>> levels) {
    std::vector<std::unique_ptr<BuildPhase>> phases;
    for (auto& level : levels) phases.push_back(std::move(level));
    return phases;
}

using Costs = std::vector<std::shared_ptr<AttrC>>;

Costs costs(std::initializer_list<std::pair<Kresource*, double>> list) {
    Costs rg;
    for (const auto& [kresource, value] : list) rg.push_back(std::make_shared<AttrCRes>(*kresource, value));
    return rg;
}

std::unique_ptr<BuildPhaseShip> level(double mps, double crew, double cargo, Costs rgattrC, Kresource* fuel = nullptr,
                                      double fuelPerSec = 0) {
    return std::make_unique<BuildPhaseShip>(mps, crew, cargo, std::move(rgattrC), fuel, fuelPerSec);
}

// An initializer list only lets its elements be copied, and a unique_ptr cannot be, so the levels
// come as separate arguments and are moved in from left to right.
template <class... Levels>
std::vector<std::unique_ptr<BuildPhaseShip>> levels(Levels... rg) {
    std::vector<std::unique_ptr<BuildPhaseShip>> list;
    (list.push_back(std::move(rg)), ...);
    return list;
}

// Sleighs belong to the winter event's own tables; one in the base table would be a slip.
std::string nameAllowed(std::string stname) {
    // This runs while the arguments of the base constructor are formed, so the throw comes before
    // any part of the kind exists.
    if (!Kspecialevent::fOverrideInit && stname.find("Sleigh") != std::string::npos) throw std::logic_error("Nope");
    return stname;
}

}  // namespace

Kship::Kship(std::string stname, std::string key, std::string stfolder, std::vector<std::unique_ptr<BuildPhaseShip>> levelsIn,
             int maxCanBuildIn)
    : Kbuildable(nameAllowed(std::move(stname)), std::move(key), &Kbuildcat::Ship, cLevelsPerCycle, "Ship", std::move(stfolder),
                 asPhases(std::move(levelsIn)), {.maxCanBuild = maxCanBuildIn}),
      _maxCanBuildOriginal(maxCanBuildIn) {
    // The levels are made before their kind, so they can point back to it only now. Levels of
    // later rounds get the pointer in makeBuildPhasePlus.
    for (int i = 0; i < levelMax; ++i) getBuildPhaseShipAt(i)->kship = this;
}

// A level's figures are speed in metres per second, sailors, cargo and costs, then for some the
// fuel and its use per second.
void Kship::createCatalogue() {
    Kresource* lumber = &KresourceSupply::Lumber;
    Kresource* cloth = &KresourceRefined::Cloth;
    Kresource* iron = &Kresource::Iron;
    Kresource* gold = &Kresource::Gold;
    Kresource* coal = &Kresource::Coal;
    Kresource* oil = &KresourceRefined::Oil;
    Kresource* marble = &Kresource::Marble;
    // Ship kinds live for the run, registered once.
    Knarr = new Kship("Knarr", "kship.knarr", "ships/knarr",
                      levels(level(1, 1, 3000, costs({{lumber, 100}, {cloth, 50}})),
                             level(10, 1, 20000, costs({{lumber, 10000}, {cloth, 10000}, {iron, 3000}})),
                             level(90, 1, 150000, costs({{lumber, 100000}, {cloth, 70000}, {gold, 10000}}))),
                      2);
    // No build limit is given from here on, so the constructor's default of one ship applies; only
    // the Knarr starts with two.
    Galley = new Kship("Galley", "kship.galley", "ships/galley",
                       levels(level(1, 5, 2000, costs({{lumber, 16000}, {cloth, 5000}})),
                              level(8, 5, 75000, costs({{lumber, 150000}, {cloth, 60000}, {iron, 30000}})),
                              level(64, 5, 500000, costs({{lumber, 1000000}, {cloth, 200000}, {gold, 50000}}))));
    Clipper = new Kship("Clipper", "kship.clipper", "ships/clipper",
                        levels(level(3, 1, 5000, costs({{lumber, 12000}, {cloth, 7000}})),
                               level(25, 1, 35000, costs({{lumber, 100000}, {cloth, 80000}})),
                               level(200, 1, 250000, costs({{lumber, 2000000}, {cloth, 750000}, {iron, 300000}}))));
    Carrack = new Kship("Carrack", "kship.carrack", "ships/carrack",
                        levels(level(0.5, 1, 50000, costs({{lumber, 20000}, {cloth, 3000}})),
                               level(5, 1, 350000, costs({{lumber, 220000}, {cloth, 50000}, {iron, 50000}})),
                               level(50, 1, 2500000, costs({{gold, 100000}, {cloth, 500000}, {iron, 500000}}))));
    // Higher levels sail less far on their fuel: 5 m/s on 0.1 coal a second is 50 m per coal,
    // while 300 m/s on 17 is about 17.6 m.
    Steamship = new Kship("Steamship", "kship.steamship", "ships/steamship",
                          levels(level(5, 2, 35000, costs({{lumber, 150000}, {iron, 120000}, {coal, 80000}}), coal, 0.1),
                                 level(35, 2, 200000, costs({{lumber, 700000}, {gold, 300000}, {coal, 150000}}), coal, 1.3),
                                 level(300, 2, 1000000, costs({{marble, 400000}, {iron, 700000}, {gold, 400000}}), coal, 17)));
    Airship = new Kship("Airship", "kship.airship", "ships/airship",
                        levels(level(8, 3, 10000, costs({{lumber, 250000}, {cloth, 300000}, {oil, 80000}}), oil, 0.1),
                               level(60, 3, 150000, costs({{lumber, 2000000}, {iron, 600000}, {cloth, 600000}}), oil, 1.3),
                               level(500, 3, 1000000, costs({{lumber, 4000000}, {iron, 1000000}, {cloth, 1000000}}), oil, 17)));
    // With a cargo limit of -1, Ship::ensureCargoRoom works out max(0, -1 - 0) = 0, so no goods
    // can be loaded.
    Battleship = new Kship("Battleship", "kship.battleship", "ships/battleship",
                           levels(level(3, 1, -1, costs({{lumber, 10000}, {cloth, 10000}})),
                                  level(25, 1, -1, costs({{lumber, 100000}, {cloth, 80000}, {iron, 80000}})),
                                  level(200, 1, -1, costs({{lumber, 2000000}, {cloth, 1000000}, {marble, 1000000}}))));
    BuildPhaseShip::BattleshipBasic = Battleship->getBuildPhaseAt(0);
}

std::vector<Kship*> Kship::rg() {
    // Empty until the catalogue is first used: a clear before it has no limits to restore.
    if (!Knarr) return {};
    // The order matters beyond display: Ship::takePlunder uses the number of ships found as an
    // index into this list, so moving a kind changes which plunder trip yields it.
    return {Knarr, Galley, Clipper, Carrack, Steamship, Airship, Battleship};
}

// Null for an unknown name, and for every name before the catalogue exists. Ship::checkObject
// relies on this to refuse a record.
Kship* Kship::fromName(const std::string& stname) {
    for (Kship* kind : rg())
        if (kind->getName() == stname) return kind;
    return nullptr;
}

void Kship::init() {
    // The build limit goes into the text as it stands at this call.
    Knarr->setDescription(LS("kship.knarr.desc", Knarr->maxCanBuild));
    Carrack->setDescription(LS("kship.carrack.desc"));
    Galley->setDescription(LS("kship.galley.desc"));
    Clipper->setDescription(LS("kship.clipper.desc"));
    Steamship->setDescription(LS("kship.steamship.desc"));
    Airship->setDescription(LS("kship.airship.desc"));
    Battleship->setDescription("Follow Maps faster or Plunder New Ships");
    Battleship->setHidden(true);
}

// The cast holds because the constructor accepts ship levels only and makeBuildPhasePlus makes no
// others. A null from getBuildPhaseAt stays null.
BuildPhaseShip* Kship::getBuildPhaseShipAt(int i) const { return static_cast<BuildPhaseShip*>(getBuildPhaseAt(i)); }

// Each round is grown from the three table levels, not from the round before. Rounds must be added
// in order and once each, since the position in the list is what tells a level's round. The null
// answer says that no separate kind was made.
Kbuildable* Kship::makeKbuildablePlus(int n) {
    for (int i = 0; i < cLevelsPerCycle; ++i) _rgbuildPhase.push_back(_rgbuildPhase[static_cast<std::size_t>(i)]->makeBuildPhasePlus(n));
    return nullptr;
}

// Only building kinds have copies, so a ship's new-game-plus levels require no ship. The levels
// of earlier rounds have their prerequisites already.
void Kship::updateRgBuildableLevelPlus(int n) {
    // For round 1 this covers levels 3 to 5, and i % 3 leads back to table levels 0 to 2. n must
    // be at least 1: with 0 the loop would append to the very list it is reading.
    const auto first = static_cast<std::size_t>(cLevelsPerCycle * n);
    for (std::size_t i = first; i < _rgbuildPhase.size() && i < first + cLevelsPerCycle; ++i) {
        for (const BuildableLevel& prerequisite : _rgbuildPhase[i % cLevelsPerCycle]->rgbuildablelevel())
            if (Kbuildable* copy = prerequisite.kbuildable->getKbuildablePlus(n))
                _rgbuildPhase[i]->rgbuildablelevel().emplace_back(copy, prerequisite.level);
    }
}

void Kship::removeBuildPhasePlus(int n) {
    // Round 0 keeps 3 levels and round 1 keeps 6. The size test below matters, because resizing a
    // shorter list upwards would fill it with null levels.
    const std::size_t keep = static_cast<std::size_t>(cLevelsPerCycle * (n + 1));
    if (_rgbuildPhase.size() > keep) _rgbuildPhase.resize(keep);
}
