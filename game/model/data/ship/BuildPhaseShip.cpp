/*
 * Builds one level of a ship kind, with the lines that tell the player its speed, crew, cargo and
 * fuel, and ties the levels of the ship kinds together by prerequisites. The constructor stores
 * the numbers first and then makes the texts from them; their wording is filled in at once when
 * the settings are loaded, else by a listener once they are. init adds to levels that
 * Kship::createCatalogue has made, and it must run once only, since it appends prerequisites
 * without looking for duplicates.
 */
#include "data/ship/BuildPhaseShip.h"

#include <functional>
#include <string>

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/NewGamePlus.h"
#include "data/Settings.h"
#include "data/building/AttrBEmpty.h"
#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"
#include "helpers/Dispatcher.h"

namespace {

// New game plus multiplies speed and fuel by this per level, cargo by the other.
constexpr double kMpsPlus = 700;
constexpr double kCargoPlus = 2600;

// The benefits to hand to the level and, beside them, the functions that write their wording, kept
// apart so that they can run later.
struct Texts {
    std::vector<std::shared_ptr<AttrB>> rgattrB;
    std::vector<std::function<void()>> fillers;
};

// Each text is formed once, with the numbers the level had when it was made.
Texts makeTexts(double mps, double cworker, double cargo, const Kresource* fuel, double fuelPerSec) {
    Texts texts;
    auto add = [&texts](std::function<std::string()> compute) {
        texts.rgattrB.push_back(std::make_shared<AttrBEmpty>("", [&texts, compute](const AttrBEmpty::Setter& set) {
            texts.fillers.push_back([set, compute] { set(compute()); });
        }));
    };
    add([mps] { return LS("buildphase.ship.mps", Kfont::formatInteger(mps, nullptr, true)); });
    // A figure of -1 gets no line: the Battleship, with a cargo of -1, shows none for cargo. Zero
    // still gets one.
    if (cworker > -1) add([cworker] { return LS("buildphase.ship.worker", Kfont::formatInteger(cworker)); });
    if (cargo > -1) add([cargo] { return LS("buildphase.ship.resources", Kfont::formatInteger(cargo)); });
    if (fuel)
        add([fuel, fuelPerSec] {
            return LS("buildphase.ship.fuel", fuel->getNameDisplay(), Kfont::formatInteger(fuelPerSec, nullptr, true));
        });
    return texts;
}

}  // namespace

BuildPhaseShip::BuildPhaseShip(double mps, double cworker, double valueResource,
                               std::vector<std::shared_ptr<AttrC>> rgattrCIn, Kresource* kresourceFuelIn,
                               double valueFuelPerSec)
    : BuildPhase({}, std::move(rgattrCIn)),
      mpsDefault(mps),
      cworkerMax(cworker),
      valueResourceMax(valueResource),
      kresourceFuel(kresourceFuelIn),
      valueFueldUsedPerSec(valueFuelPerSec) {
    setRgattrBOwn(makeTexts());
}

std::vector<std::shared_ptr<AttrB>> BuildPhaseShip::makeTexts() {
    Texts texts = ::makeTexts(mpsDefault, cworkerMax, valueResourceMax, kresourceFuel, valueFueldUsedPerSec);
    // Holds its own copy of the fillers, because the wait for the settings outlasts the local
    // texts.
    auto fill = [fillers = texts.fillers] {
        for (const auto& filler : fillers) filler();
    };
    if (Settings::inst().fLoaded) fill();
    else _subSettings = Dispatcher::listen(hub::settingsLoaded, [fill](const EventData&) { fill(); });
    return std::move(texts.rgattrB);
}

std::unique_ptr<BuildPhase> BuildPhaseShip::makeBuildPhasePlus(int n) const {
    auto copy = std::make_unique<BuildPhaseShip>(NewGamePlus::grow(mpsDefault, kMpsPlus, n), cworkerMax,
                                                 NewGamePlus::grow(valueResourceMax, kCargoPlus, n), rgattrCPlus(n),
                                                 kresourceFuel, NewGamePlus::grow(valueFueldUsedPerSec, kMpsPlus, n));
    // The constructor leaves kship null, so the new level has to be given its kind here.
    copy->kship = kship;
    return copy;
}

// Speed and fuel use shrink by the same factor, so the metres sailed per unit of fuel stay as they
// were. The crew limit is not divided.
void BuildPhaseShip::divideValues(double num) {
    mpsDefault /= num;
    valueResourceMax /= num;
    valueFueldUsedPerSec /= num;
}

void BuildPhaseShip::init() {
    // The kinds are made on the table's first use.
    Kbuildable::rg();
    for (Kship* kind : {Kship::Airship, Kship::Steamship, Kship::Carrack, Kship::Clipper, Kship::Galley})
        kind->getBuildPhaseAt(2)->setFBlueprintLocked(true);
    const Kbuildable* guild = Kbuilding::SailingSchool;
    auto require = [](Kship* kind, int level, const Kbuildable* other, int levelOther) {
        kind->getBuildPhaseAt(level)->rgbuildablelevel().emplace_back(other, levelOther);
    };
    for (Kship* kind : {Kship::Clipper, Kship::Galley, Kship::Carrack}) require(kind, 0, guild, 0);
    for (int level = 1; level <= 2; ++level)
        for (Kship* kind : {Kship::Knarr, Kship::Clipper, Kship::Galley, Kship::Carrack}) require(kind, level, guild, level);
    for (Kship* kind : {Kship::Knarr, Kship::Clipper, Kship::Galley, Kship::Carrack}) require(Kship::Steamship, 0, kind, 1);
    require(Kship::Steamship, 0, guild, 1);
    for (Kship* kind : {Kship::Steamship, Kship::Clipper, Kship::Galley, Kship::Carrack}) require(Kship::Airship, 0, kind, 1);
    require(Kship::Airship, 0, guild, 2);
    for (Kship* kind : Kship::rg()) {
        // Levels count from 0. Each needs all lower levels of its own kind and the guild one step
        // behind: level 2 asks for levels 0 and 1 and for guild level 1.
        for (int i = 1; i < kind->levelMax; ++i) {
            for (int j = 0; j < i; ++j) require(kind, i, kind, j);
            require(kind, i, guild, i - 1);
        }
    }
}
