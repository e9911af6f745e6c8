/*
 * Times turning a million numbers into text through Kfont::formatInteger, under three settings,
 * and through toStNumber. All four benchmarks read one shared list, built before timing starts, so
 * their results compare directly.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "data/Kfont.h"
#include "helpers/NumberText.h"
#include "helpers/Rndm.h"

namespace {

// A million amounts spread from fractions to the top of the double range, as labels meet them.
const std::vector<double>& mixedValues() {
    static const std::vector<double> values = [] {
        // The fixed seed and order of draws give the same list on every run.
        Rndm r;
        r.setSeed(2024);
        std::vector<double> v;
        v.reserve(1000000);
        for (int i = 0; i < 1000000; ++i) {
            double exponent = r.floating(-3, 40);
            // Every 97th amount, 10,310 in all, lies between 1e40 and 1e308, still below the
            // largest double; the rest start at 0.001.
            if (i % 97 == 0) exponent = r.floating(40, 308);
            v.push_back(std::pow(10.0, exponent) * (r.boolean(0.05) ? -1 : 1));
        }
        return v;
    }();
    return values;
}

void formatMillion(benchmark::State& state, bool fOld, bool fDecimal) {
    const auto& values = mixedValues();
    // The style is shared by all formatting, so it is reset before the run and again after it,
    // keeping fOld out of later benchmarks.
    Kfont::style = NumberStyle{};
    Kfont::style.fOldNumbers = fOld;
    for (auto _ : state) {
        std::size_t length = 0;
        // Summing the lengths gives each text a use, so the compiler cannot drop the work.
        for (double v : values) length += Kfont::formatInteger(v, nullptr, fDecimal).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
    Kfont::style = NumberStyle{};
}

void BM_FormatMillionDefault(benchmark::State& state) { formatMillion(state, false, false); }
void BM_FormatMillionDefaultDecimals(benchmark::State& state) { formatMillion(state, false, true); }
void BM_FormatMillionOld(benchmark::State& state) { formatMillion(state, true, false); }

void BM_ToStNumberMillion(benchmark::State& state) {
    const auto& values = mixedValues();
    for (auto _ : state) {
        std::size_t length = 0;
        for (double v : values) length += toStNumber(v).size();
        benchmark::DoNotOptimize(length);
    }
    // Reports amounts per second: iterations times a million.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

}  // namespace

BENCHMARK(BM_FormatMillionDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatMillionDefaultDecimals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatMillionOld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToStNumberMillion)->Unit(benchmark::kMillisecond);
