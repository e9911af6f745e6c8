#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "helpers/JsonH.h"

namespace {

using Clock = std::chrono::steady_clock;

// The player's chests as the save keeps them: a map keyed by list index.
SaveObject chests(int count) {
    SaveObject list = SaveObject::object();
    for (int i = 0; i < count; ++i)
        JsonH::appendNew(list, std::to_string(i), {{"ktreasure", i % 2 ? "Silver" : "Gold"}, {"cLockCurrent", i % 5}});
    return SaveObject{{"Player", {{"treasure", std::move(list)}}}};
}

// Milliseconds to write the list of count chests and read it back.
double msRoundTrip(int count) {
    const auto start = Clock::now();
    const std::string text = chests(count).dump();
    const SaveObject read = JsonH::parse<SaveObject>(text);
    benchmark::DoNotOptimize(read);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A list of 30,000 chests against one of 3,000 in the same run: x_per_chest near 1 is linear,
// near 10 would be a time square in the list's length.
void BM_ChestListSaveAndLoad(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double msLarge = 0;
    double msSmall = 0;
    for (auto _ : state) {
        msLarge += msRoundTrip(count);
        msSmall += msRoundTrip(count / 10);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ms_large"] = msLarge / n;
    state.counters["ms_small"] = msSmall / n;
    state.counters["x_per_chest"] = (msLarge / count) / (msSmall / (count / 10));
}

BENCHMARK(BM_ChestListSaveAndLoad)->Arg(30'000)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
