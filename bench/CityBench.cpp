// One second of a late-game city: every building kind placed at every level, the stackable ones
// stacked, copies of three new-game-plus levels under construction, and 100 workers: refiners in
// every refinery and builders on the copies.
#include <benchmark/benchmark.h>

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

namespace {

constexpr int kPlusLevels = 3;
constexpr int kWorkers = 100;

std::vector<std::unique_ptr<Building>>& city() {
    static std::vector<std::unique_ptr<Building>> buildings;
    return buildings;
}

void stock() {
    for (Kresource* k : Kresource::rgTotal()) k->setValue(1e300);
    KresourceSupply::Lumber.addValueSupply(1e300);
    KresourceConfined::Wool.setValueCanHarvestTotal(1e300);
    KresourceConfined::Wool.setValueCanHarvest(1e300);
}

void setUpCity() {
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
    stock();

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

void BM_TickOfALateGameCity(benchmark::State& state) {
    setUpCity();
    for (auto _ : state) TimerGlobalSeconds::advanceTime(1);
    state.counters["buildings"] = static_cast<double>(Player::inst().rgbuilding.size());
    state.counters["workers"] = static_cast<double>(Workable::getCWorkerTotal());
}
BENCHMARK(BM_TickOfALateGameCity);

}  // namespace
