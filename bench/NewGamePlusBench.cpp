// New game plus at each tenth level from 1 to 100, each level in a run of its own beside the same
// work at level 1 measured in that run: one level's step up to it (x_step, which stays near 1
// while a level costs the same however high), the climb from a new game to it (x_climb_per_level:
// the climb over its levels times level 1's step, near 1 while the climb grows with the levels),
// and loading a save of that level (x_load, against loading a save of level 1) with its size.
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

constexpr int kRounds = 5;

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

double msStepTo(int level) {
    return fastestMs([level] { reach(level - 1); }, [level] { reach(level); });
}

double msClimbTo(int level) {
    return fastestMs([] { reach(0); }, [level] { reach(level); });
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

void BM_NewGamePlusAtLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    BenchSaveStore store("ngp-bench");
    double stepOne = 0, step = 0, climb = 0, loadOne = 0, load = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        stepOne = msStepTo(1);
        step = msStepTo(level);
        climb = msClimbTo(level);
        const std::string one = saveAt(1), high = saveAt(level);
        bytes = high.size();
        loadOne = msLoad(one);
        load = msLoad(high);
        if (NewGamePlus::iNewGamePlus != level) state.SkipWithError("the save did not load at its level");
        state.SetIterationTime(climb / 1000);
    }
    state.counters["step_ms"] = step;
    state.counters["step_ms_level_1"] = stepOne;
    state.counters["x_step"] = step / stepOne;
    state.counters["climb_ms"] = climb;
    state.counters["x_climb_per_level"] = climb / level / stepOne;
    state.counters["load_ms"] = load;
    state.counters["load_ms_level_1"] = loadOne;
    state.counters["x_load"] = load / loadOne;
    state.counters["save_bytes"] = static_cast<double>(bytes);
    reach(0);
    Player::inst().clear();
}
BENCHMARK(BM_NewGamePlusAtLevel)->Arg(1)->DenseRange(10, 100, 10)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
