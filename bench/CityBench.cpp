// One second of the late-game city of support/LateGameCity.h.
#include <benchmark/benchmark.h>

#include "data/Player.h"
#include "data/Workable.h"
#include "helpers/TimerGlobalSeconds.h"
#include "support/LateGameCity.h"

namespace {

using late_game::setUpCity;

// Setup runs outside the timed loop, and the city is not reset between iterations, so each tick
// starts from the state the one before it left.
void BM_TickOfALateGameCity(benchmark::State& state) {
    setUpCity();
    for (auto _ : state) TimerGlobalSeconds::advanceTime(1);
    state.counters["buildings"] = static_cast<double>(Player::inst().rgbuilding.size());
    state.counters["workers"] = static_cast<double>(Workable::getCWorkerTotal());
}
BENCHMARK(BM_TickOfALateGameCity);

}  // namespace
