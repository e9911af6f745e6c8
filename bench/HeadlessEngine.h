#pragma once
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/app/Engine.h"

// A headless engine with a stage of the given size; none, with the benchmark skipped, when it
// cannot start.
inline std::unique_ptr<plat::Engine> headlessEngine(benchmark::State& state, int width, int height) {
    auto created = plat::Engine::create(
        plat::EngineOptions{.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = width, .pixelHeight = height});
    if (!created) {
        state.SkipWithError(created.error().c_str());
        return nullptr;
    }
    auto engine = std::move(*created);
    engine->stage().setStageSize(width, height);
    return engine;
}
