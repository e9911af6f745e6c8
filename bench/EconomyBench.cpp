#include <benchmark/benchmark.h>

#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/worker/Kworker.h"
#include "helpers/TimerGlobalSeconds.h"

namespace {

// A full city's economy: every resource with its pool or supply set up, 100 workers spread over
// the jobs, and coin that never runs out during the measurement.
void setUpEconomy() {
    TimerGlobalSeconds::resetForTests();
    for (Kresource* k : Kresource::rgTotal()) k->reset(true);
    for (KresourceConfined* pool : {&KresourceConfined::Wool, &KresourceConfined::Stamina,
                                    &KresourceConfined::CasinoStamina, &KresourceConfined::ShipStamina,
                                    &KresourceConfined::InnCoin}) {
        pool->pauseRegen();
        pool->unpauseRegen();
        pool->setValueCanHarvestTotal(1e300);
        pool->setValueCanHarvest(1e300);
    }
    KgenStat::Population.reset(true);
    KgenStat::Population.addValueTotal(1000);
    KresourceSupply::Lumber.addValueSupply(1e300);
    for (Kresource* k : {&Kresource::Gold, &Kresource::Coal, &Kresource::Clay, &Kresource::Iron, &Kresource::Marble,
                         &Kresource::Stone})
        k->setValue(1e300);
    KresourceConfined::Wool.setValue(1e300);
    KresourceRefined::Coin.setValue(1e300);
    KresourceRefined::Cloth.setValue(1);
    KresourceRefined::Oil.setValue(1);
    std::vector<Kresource*> jobs{&KresourceSupply::Lumber,  &KresourceConfined::Wool,  &Kresource::Stone,
                                 &Kresource::Iron,         &KresourceRefined::Cloth, &KresourceRefined::Oil,
                                 &KresourceConfined::InnCoin, &Kresource::Marble};
    for (int i = 0; i < 100; ++i) jobs[static_cast<std::size_t>(i) % jobs.size()]->addWorker(true);
}

void BM_TickWithEveryResourceAnd100Workers(benchmark::State& state) {
    setUpEconomy();
    for (auto _ : state) TimerGlobalSeconds::advanceTime(1);
    state.counters["workers"] = static_cast<double>(Workable::getCWorkerTotal());
}
BENCHMARK(BM_TickWithEveryResourceAnd100Workers);

void BM_OfflineCatchUp(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0)) * 86400;
    for (auto _ : state) {
        state.PauseTiming();
        setUpEconomy();
        state.ResumeTiming();
        for (Kresource* k : Kresource::rgTotal()) k->updateSinceSave(seconds, seconds);
        KresourceSupply::Lumber.readjustOverSupply();
        for (KresourceConfined* pool : {&KresourceConfined::Wool, &KresourceConfined::InnCoin})
            pool->readjustOverSupply();
    }
}
BENCHMARK(BM_OfflineCatchUp)->Arg(1)->Arg(380)->ArgName("days");

}  // namespace
