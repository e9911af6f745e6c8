#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "helpers/TimerGlobalSeconds.h"

namespace {

// One beat of the shared one-second timer with K listeners, each doing the least work there is.
void BM_TimerTick(benchmark::State& state) {
    TimerGlobalSeconds::resetForTests();
    std::int64_t calls = 0;
    std::vector<plat::ScopedListener> listeners;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        listeners.push_back(TimerGlobalSeconds::addEventListener([&calls] { ++calls; }));
    for (auto _ : state) TimerGlobalSeconds::advanceTime(1);
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    listeners.clear();
    TimerGlobalSeconds::resetForTests();
}
BENCHMARK(BM_TimerTick)->Arg(100)->Arg(1000)->Arg(10000);

// The floor for the same K calls: the same functions called from a plain vector.
void BM_PlainVectorOfFunctions(benchmark::State& state) {
    std::int64_t calls = 0;
    std::vector<std::function<void()>> functions;
    for (std::int64_t i = 0; i < state.range(0); ++i) functions.emplace_back([&calls] { ++calls; });
    for (auto _ : state)
        for (const auto& function : functions) function();
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVectorOfFunctions)->Arg(100)->Arg(1000)->Arg(10000);

// The two side by side in one run: beats of the timer against the same calls from a plain
// vector, in alternating blocks so both meet the same load on the machine. x_plain is the ratio.
void BM_TimerTickAgainstPlainVector(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    TimerGlobalSeconds::resetForTests();
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::size_t beats = std::max<std::size_t>(1, 200'000 / count);
    std::int64_t calls = 0;
    std::vector<plat::ScopedListener> listeners;
    std::vector<std::function<void()>> functions;
    for (std::size_t i = 0; i < count; ++i) {
        listeners.push_back(TimerGlobalSeconds::addEventListener([&calls] { ++calls; }));
        functions.emplace_back([&calls] { ++calls; });
    }
    Clock::duration timer{}, plain{};
    for (auto _ : state) {
        auto start = Clock::now();
        for (std::size_t b = 0; b < beats; ++b) TimerGlobalSeconds::advanceTime(1);
        const auto middle = Clock::now();
        for (std::size_t b = 0; b < beats; ++b)
            for (const auto& function : functions) function();
        plain += Clock::now() - middle;
        timer += middle - start;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    benchmark::DoNotOptimize(calls);
    state.counters["x_plain"] = std::chrono::duration<double>(timer).count() / std::chrono::duration<double>(plain).count();
    state.counters["plain_ns_per_call"] = std::chrono::duration<double, std::nano>(plain).count() /
                                          static_cast<double>(state.iterations() * beats * count);
    state.counters["timer_ns_per_call"] = std::chrono::duration<double, std::nano>(timer).count() /
                                          static_cast<double>(state.iterations() * beats * count);
    listeners.clear();
    TimerGlobalSeconds::resetForTests();
}
BENCHMARK(BM_TimerTickAgainstPlainVector)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// A beat in which every one of K listeners ends its own registration, as countdowns that run
// out do; the registrations are made again outside the measured time.
void BM_TimerTickWhereEveryListenerLeaves(benchmark::State& state) {
    TimerGlobalSeconds::resetForTests();
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::optional<plat::ScopedListener>> listeners(count);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < count; ++i)
            listeners[i] = TimerGlobalSeconds::addEventListener([&listeners, i] { listeners[i]->reset(); });
        state.ResumeTiming();
        TimerGlobalSeconds::advanceTime(1);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    listeners.clear();
    TimerGlobalSeconds::resetForTests();
}
BENCHMARK(BM_TimerTickWhereEveryListenerLeaves)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
