// New game plus at a low and a high level, measured side by side in one run: raising the level
// by one, loading a save of that level, and the size of that save. Raising the level and loading
// should grow no faster than the level: x_per_level is the cost per level at the high level over
// the cost per level at the low one, and stays near 1 or below.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "BenchSaveStore.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/building/Kbuildable.h"
#include "helpers/SaveHelper.h"
#include "platform/storage/KeyValueStore.h"

namespace {

constexpr int kLow = 10, kHigh = 100, kRounds = 5;

using Clock = std::chrono::steady_clock;

// The fastest of a few runs of what, each after its own unmeasured preparation: the fastest is
// the one the other engineers on the machine disturbed least.
double fastestMs(const std::function<void()>& prepare, const std::function<void()>& what) {
    double best = 1e300;
    for (int i = 0; i < kRounds; ++i) {
        prepare();
        const auto start = Clock::now();
        what();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

// As the game gets to a level: every level below it reached in turn, their blueprints found.
void reach(int level) {
    NewGamePlus::initNewGamePlus(level, false, true);
    Kbuildable::unlockBlueprintsNGP();
}

double msRaiseTo(int level) {
    return fastestMs([level] { reach(level - 1); }, [level] { reach(level); });
}

std::string saveAt(int level) {
    reach(level);
    SaveHelper::save();
    SaveHelper::flush();
    return SaveHelper::getLocalSave()->get("save", "objectSave").get<std::string>();
}

double msLoad(const std::string& text) {
    const SaveObject save = SaveObject::parse(text);
    return fastestMs([] { reach(0); }, [&save] { SaveHelper::load(save); });
}

void BM_NewGamePlusLowAndHigh(benchmark::State& state) {
    BenchSaveStore store("ngp-bench");
    double raiseLow = 0, raiseHigh = 0, loadLow = 0, loadHigh = 0;
    std::size_t bytesLow = 0, bytesHigh = 0;
    for (auto _ : state) {
        raiseLow = msRaiseTo(kLow);
        raiseHigh = msRaiseTo(kHigh);
        const std::string low = saveAt(kLow), high = saveAt(kHigh);
        bytesLow = low.size();
        bytesHigh = high.size();
        loadLow = msLoad(low);
        loadHigh = msLoad(high);
        if (NewGamePlus::iNewGamePlus != kHigh) state.SkipWithError("the save did not load at its level");
    }
    constexpr double levels = static_cast<double>(kHigh) / kLow;
    state.counters["raise_ms_10"] = raiseLow;
    state.counters["raise_ms_100"] = raiseHigh;
    state.counters["raise_x_per_level"] = raiseHigh / raiseLow / levels;
    state.counters["load_ms_10"] = loadLow;
    state.counters["load_ms_100"] = loadHigh;
    state.counters["load_x_per_level"] = loadHigh / loadLow / levels;
    state.counters["save_bytes_10"] = static_cast<double>(bytesLow);
    state.counters["save_bytes_100"] = static_cast<double>(bytesHigh);
    reach(0);
    Player::inst().clear();
}
BENCHMARK(BM_NewGamePlusLowAndHigh)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
