// The late-game city of support/LateGameCity.h saved as an autosave saves it, and caught up
// after time away; a day away and a year away should cost the same, as the work is bounded by
// each job's own length, not by the seconds. The stored save's size (save_bytes) should stay
// under 100 KB, as the whole text goes to the game server with every server save.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>

#include "BenchSaveStore.h"
#include "app/CatchUpOwners.h"
#include "app/HubHooks.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"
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

// The hub as the game has it once the achievement list is in: events go out at once instead of
// waiting for the list, so none pile up from one catch-up to the next.
class GameHub {
public:
    GameHub() {
        DispatcherHooks hooks;
        connectHubHooks(hooks);
        Dispatcher::setHooks(std::move(hooks));
        Cheevo::cheevomanDefault().init({});
    }
    ~GameHub() {
        Dispatcher::setHooks({});
        Cheevo::cheevomanDefault().resetForTests();
    }
    GameHub(const GameHub&) = delete;
    GameHub& operator=(const GameHub&) = delete;
};

// A day away and a year away side by side in one run, each from the same city rebuilt outside
// the timing: x_380_over_1 should stay near 1.
void BM_CatchUpOfALateGameCity(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    GameHub hub;
    TimeHelperHooks hooks;
    connectCatchUpOwners(hooks);
    auto catchUp = [&](double days) {
        late_game::setUpCity(1e12);
        const auto start = Clock::now();
        hooks.advanceSinceSave(days * kDaySeconds, days * kDaySeconds);
        hooks.readjustOverSupply();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double msDay = 0, msYear = 0;
    for (auto _ : state) {
        msDay += catchUp(1);
        const double year = catchUp(380);
        msYear += year;
        state.SetIterationTime(year / 1000);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["ms_1_day"] = msDay / runs;
    state.counters["ms_380_days"] = msYear / runs;
    state.counters["x_380_over_1"] = msYear / msDay;
    state.counters["buildings"] = static_cast<double>(Player::inst().rgbuilding.size());
    late_game::tearDownCity();
    TimerGlobalSeconds::resetForTests();
}
// Rebuilding the city between runs costs far more than a catch-up, so the runs are counted.
BENCHMARK(BM_CatchUpOfALateGameCity)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
