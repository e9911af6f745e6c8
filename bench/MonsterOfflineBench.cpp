#include <benchmark/benchmark.h>

#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterOfflineRolls.h"
#include "special/halloween/MonsterRandom.h"

namespace {

// A day away rolls the rare resource once a second per fighter, at the odds one in N (the arg).

// The finds of the day as one draw, as the catch-up makes them.
void BM_OfflineRareFindsOneDraw(benchmark::State& state) {
    MonsterRandom random(1);
    const double chance = monster_offline::chanceRare(static_cast<double>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(monster_offline::drawBinomial(random, Kmonster::cSecondsRollMax, chance));
}
BENCHMARK(BM_OfflineRareFindsOneDraw)->Arg(250'000)->Arg(218);

// The same finds rolled a second at a time.
void BM_OfflineRareFindsRollEachSecond(benchmark::State& state) {
    MonsterRandom random(1);
    const auto oneinRareRes = static_cast<double>(state.range(0));
    for (auto _ : state) {
        int cFound = 0;
        for (double second = 0; second < Kmonster::cSecondsRollMax; ++second)
            if (Kmonster::fRareRoll(random.unit(), oneinRareRes)) ++cFound;
        benchmark::DoNotOptimize(cFound);
    }
}
BENCHMARK(BM_OfflineRareFindsRollEachSecond)->Arg(250'000)->Arg(218);

}  // namespace
