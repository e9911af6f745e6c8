// The late-game city of support/LateGameCity.h saved as an autosave saves it, and caught up
// after time away; a day away and a year away should cost the same, as the work is bounded by
// each job's own length, not by the seconds. The stored save's size (save_bytes) should stay
// under 100 KB, as the whole text goes to the game server with every server save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchSaveStore.h"
#include "app/CatchUpOwners.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/storage/KeyValueStore.h"
#include "support/LateGameCity.h"

namespace {

constexpr double kDaySeconds = 24 * 3600.0;

void BM_SaveOfALateGameCity(benchmark::State& state) {
    BenchSaveStore store("persist-bench");
    late_game::setUpCity(1e12);

    for (auto _ : state) {
        SaveHelper::save();
        SaveHelper::flush();
    }
    const auto stored = SaveHelper::getLocalSave()->get("save", "objectSave");
    state.counters["save_bytes"] = stored.is_string() ? static_cast<double>(stored.get<std::string>().size()) : 0;
    state.counters["buildings"] = static_cast<double>(Player::inst().rgbuilding.size());

    late_game::tearDownCity();
}
BENCHMARK(BM_SaveOfALateGameCity)->Unit(benchmark::kMillisecond);

// Each catch-up starts from the same city, rebuilt outside the timing.
void BM_CatchUpOfALateGameCity(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0)) * kDaySeconds;
    TimeHelperHooks hooks;
    connectCatchUpOwners(hooks);
    for (auto _ : state) {
        state.PauseTiming();
        late_game::setUpCity(1e12);
        state.ResumeTiming();
        hooks.advanceSinceSave(seconds, seconds);
        hooks.readjustOverSupply();
    }
    state.counters["buildings"] = static_cast<double>(Player::inst().rgbuilding.size());
    late_game::tearDownCity();
    TimerGlobalSeconds::resetForTests();
}
// Rebuilding the city between runs costs far more than a catch-up, so the runs are counted.
BENCHMARK(BM_CatchUpOfALateGameCity)->Arg(1)->Arg(380)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
