// The late-game city of support/LateGameCity.h saved as an autosave saves it, and caught up
// after time away along the whole path a load takes, from the seconds away to the save that ends
// it; a day away and a year away should cost the same, as the work is bounded by each job's own
// length, not by the seconds. The stored save's size (save_bytes) should stay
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

// 2024-03-05 10:20:30 UTC, the date the save store's server clock is set to.
constexpr double kNow = 1'709'634'030'000.0;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// The whole catch-up of a load for that many days away, from the same city rebuilt outside the
// timing: the hooks the game wires, the server's date, the catch-up allowed once as at a start.
double msCatchUp(double days) {
    late_game::setUpCity(1e12);
    TimeHelper::resetForTests();
    TimeHelperHooks hooks;
    connectCatchUpOwners(hooks);
    TimeHelper::setHooks(hooks);
    TimeHelper::setDateServer(kNow);
    const auto start = Clock::now();
    const bool fRan = TimeHelper::updateGameSinceLastTimeLoaded(kNow - days * kDaySeconds * 1000);
    const double ms = msSince(start);
    return fRan ? ms : 0;
}

// The yardstick: one second of the same city played.
double msOneTick() {
    late_game::setUpCity(1e12);
    const auto start = Clock::now();
    TimerGlobalSeconds::advanceTime(1);
    return msSince(start);
}

// A day away and a year away side by side in one run (x_380_over_1 should stay near 1), and the
// year set against one tick of the city in the same run (x_one_tick).
void BM_CatchUpOfALateGameCity(benchmark::State& state) {
    BenchSaveStore store("catch-up-bench");
    GameHub hub;
    double msDay = 0, msYear = 0, msTick = 0;
    for (auto _ : state) {
        msTick += msOneTick();
        const double day = msCatchUp(1);
        const double year = msCatchUp(380);
        if (day == 0 || year == 0) {
            state.SkipWithError("the catch-up did not run");
            break;
        }
        msDay += day;
        msYear += year;
        state.SetIterationTime(year / 1000);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["ms_1_day"] = msDay / runs;
    state.counters["ms_380_days"] = msYear / runs;
    state.counters["ms_one_tick"] = msTick / runs;
    state.counters["x_380_over_1"] = msYear / msDay;
    state.counters["x_one_tick"] = msYear / msTick;
    state.counters["buildings"] = static_cast<double>(Player::inst().rgbuilding.size());
    late_game::tearDownCity();
    TimeHelper::resetForTests();
    TimerGlobalSeconds::resetForTests();
}
// Rebuilding the city between runs costs far more than a catch-up, so the runs are counted.
BENCHMARK(BM_CatchUpOfALateGameCity)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
