/*
 * Creates the ship kinds and grows or trims their level lists for new game plus. createCatalogue
 * has to run before init, which uses the Battleship pointer it sets. Levels lie in blocks of
 * three, the base block first, and both plus methods count on that layout.
 */
#include "data/ship/Kship.h"

#include "data/building/Kbuildcat.h"
#include "data/ship/BuildPhaseShip.h"

namespace {

constexpr int cLevelsPerCycle = 3;

Kship* make(const char* stname, const char* folder, int maxCanBuild) {
    std::vector<std::unique_ptr<BuildPhase>> levels;
    for (int i = 0; i < cLevelsPerCycle; ++i)
        levels.push_back(std::make_unique<BuildPhaseShip>(std::vector<std::shared_ptr<AttrB>>{},
                                                          std::vector<std::shared_ptr<AttrC>>{}));
    // Ship kinds live for the run, registered once.
    return new Kship(stname, std::string("kship.") + folder, &Kbuildcat::Ship, cLevelsPerCycle, "Ship",
                     std::string("ships/") + folder, std::move(levels), {.maxCanBuild = maxCanBuild});
}

}  // namespace

void Kship::createCatalogue() {
    Knarr = make("Knarr", "knarr", 2);
    Galley = make("Galley", "galley", 1);
    Clipper = make("Clipper", "clipper", 1);
    Carrack = make("Carrack", "carrack", 1);
    Steamship = make("Steamship", "steamship", 1);
    Airship = make("Airship", "airship", 1);
    Battleship = make("Battleship", "battleship", 1);
    // Can only be set here, once the Battleship and its levels exist.
    BuildPhaseShip::BattleshipBasic = Battleship->getBuildPhaseAt(0);
}

std::vector<Kship*> Kship::rg() {
    // Empty until the catalogue is first used: a clear before it has no limits to restore.
    if (!Knarr) return {};
    return {Knarr, Galley, Clipper, Carrack, Steamship, Airship, Battleship};
}

void Kship::init() { Battleship->setHidden(true); }

Kbuildable* Kship::makeKbuildablePlus(int n) {
    // Copies from the first three levels, so each block derives from the base levels and not from
    // an earlier plus block.
    for (int i = 0; i < cLevelsPerCycle; ++i) _rgbuildPhase.push_back(_rgbuildPhase[static_cast<std::size_t>(i)]->makeBuildPhasePlus(n));
    // The levels went into this kind's own list, so there is no new kind to hand back.
    return nullptr;
}

void Kship::removeBuildPhasePlus(int n) {
    // Keeps the base block and n plus blocks: 3 levels for n = 0, 6 for n = 1.
    const std::size_t keep = static_cast<std::size_t>(cLevelsPerCycle * (n + 1));
    // The check matters because resize would otherwise pad a shorter list with empty entries.
    if (_rgbuildPhase.size() > keep) _rgbuildPhase.resize(keep);
}
