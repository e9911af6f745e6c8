// The economy's tick: every resource with 100 workers, set against a plain tick in the same run
// (x_plain_vector), one value a resource and a worker, each moved on by its rate, in a vector.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/worker/Kworker.h"
#include "helpers/TimerGlobalSeconds.h"
#include "support/LateGameCity.h"

namespace {

// A full city's economy: every resource with its pool or supply set up, 100 workers spread over
// the jobs, and coin that never runs out during the measurement; no city or mine left by the
// benchmarks before it.
void setUpEconomy() {
    late_game::tearDownCity();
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

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// The least a tick of that many values can do: each moved on by its rate, one after another.
double msPlainTicks(std::size_t cvalue, benchmark::IterationCount cticks) {
    std::vector<double> values(cvalue, 1.0), rates(cvalue, 0.5);
    const auto start = Clock::now();
    for (benchmark::IterationCount t = 0; t < cticks; ++t) {
        for (std::size_t i = 0; i < cvalue; ++i) values[i] += rates[i];
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    return msSince(start);
}

void BM_TickWithEveryResourceAnd100Workers(benchmark::State& state) {
    setUpEconomy();
    const auto start = Clock::now();
    for (auto _ : state) TimerGlobalSeconds::advanceTime(1);
    const double msGame = msSince(start);
    const auto cworker = static_cast<std::size_t>(Workable::getCWorkerTotal());
    const double msPlain = msPlainTicks(Kresource::rgTotal().size() + cworker, state.iterations());
    state.counters["workers"] = static_cast<double>(cworker);
    state.counters["x_plain_vector"] = msGame / msPlain;
    // The hours played here would stand between the next benchmark's saves and their loads.
    TimerGlobalSeconds::resetForTests();
    for (Kresource* k : Kresource::rgTotal()) k->reset(true);
}
BENCHMARK(BM_TickWithEveryResourceAnd100Workers);

}  // namespace
