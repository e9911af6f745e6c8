#pragma once
// A late-game city: every building kind placed at every level, the stackable ones stacked,
// copies of three new-game-plus levels under construction, and 100 workers: refiners in every
// refinery and builders on the copies. Shared by the benchmarks and the save tests.
#include <cstddef>
#include <memory>
#include <vector>

#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuildcat.h"
#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"
#include "helpers/TimerGlobalSeconds.h"

namespace late_game {

constexpr int kPlusLevels = 3;
constexpr int kWorkers = 100;

inline std::vector<std::unique_ptr<Building>>& city() {
    static std::vector<std::unique_ptr<Building>> buildings;
    return buildings;
}

inline void stock(double value) {
    for (Kresource* k : Kresource::rgTotal()) k->setValue(value);
    KresourceSupply::Lumber.addValueSupply(value);
    KresourceConfined::Wool.setValueCanHarvestTotal(value);
    KresourceConfined::Wool.setValueCanHarvest(value);
}

// Builds the city from a new game with every resource at stockValue.
inline void setUpCity(double stockValue = 1e300) {
    TimerGlobalSeconds::resetForTests();
    Player::inst().rgbuilding.clear();
    city().clear();
    Kbuilding::init();
    Kship::init();
    Kbuildable::removeNewGamePlus(0);
    Kbuildable::resetBuildPhase(true);
    for (int n = 1; n <= kPlusLevels; ++n) Kbuildable::updateNewGamePlus(n);
    KgenStat::Population.reset(true);
    KgenStat::Population.addValueTotal(10000);
    Player::inst().kresourceBrickworks = &Kresource::Marble;
    stock(stockValue);

    std::vector<Building*> refineries;
    std::vector<Building*> sites;
    for (Kbuildable* kind : Kbuildable::rg()) {
        if (!kind->fBuildingKind()) continue;
        for (int level = 0; level < kind->levelMax; ++level) {
            city().push_back(std::make_unique<Building>(*kind, level));
            Building& building = *city().back();
            if (kind->iPlus() == kPlusLevels) {
                if (building.fWorkableCurrent() && building.fCanAdd()) sites.push_back(&building);
                continue;
            }
            building.autoComplete(kind->fStackable() ? 3 : 1, true);
            if (kind->kbuildcat == &Kbuildcat::Refining) refineries.push_back(&building);
        }
    }
    for (int i = 0; i < kWorkers; ++i) {
        const bool fRefiner = i % 4 == 0 && !refineries.empty();
        Building& job = fRefiner ? *refineries[static_cast<std::size_t>(i / 4) % refineries.size()]
                                 : *sites[static_cast<std::size_t>(i) % sites.size()];
        job.addWorker(true);
    }
}

}  // namespace late_game
