// Two particle systems of 500 particles each on a 540 x 960 software-rendered screen: one frame's
// advance, and one frame's advance and draw.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "platform/app/Engine.h"
#include "platform/display/TextureSource.h"
#include "platform/particles/ParticleSystem.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// Builds one system's settings from an inline config. The config names no blend function, so the
// non-additive system keeps whatever the parser sets.
plat::ParticleSettings fullSettings(bool additive) {
    auto settings = plat::ParticleSettings::parse(R"(<particleEmitterConfig>
        <maxParticles value="500"/><particleLifeSpan value="2"/><particleLifespanVariance value="0.5"/>
        <angle value="270"/><angleVariance value="40"/><speed value="120"/><speedVariance value="40"/>
        <sourcePositionVariance x="40" y="10"/><gravity x="0" y="60"/>
        <startParticleSize value="24"/><finishParticleSize value="8"/>
        <startColor red="1" green="0.6" blue="0.2" alpha="1"/><finishColor red="1" green="0.1" blue="0" alpha="0"/>
        </particleEmitterConfig>)",
                                                  nullptr);
    auto source = plat::TextureSource::blank(32, 32);
    // White at alpha 0xC0, 192 of 255, so the texture itself is partly see-through before the
    // particles' colours fade their alpha from 1 to 0.
    SDL_FillRect(source->surface(), nullptr, 0xC0FFFFFF);
    settings->texture = plat::Texture::fromSource(source);
    if (additive) settings->blendFuncDestination = 1;
    return *settings;
}

// Members are destroyed in reverse order, so the scene lets go of its systems before the engine
// goes.
struct Scene {
    std::unique_ptr<plat::Engine> engine;
    std::shared_ptr<plat::ParticleSystem> systems[2];
};

// Both systems run until they hold their full 500 particles.
std::unique_ptr<Scene> fullScene(benchmark::State& state) {
    auto created = plat::Engine::create(
        plat::EngineOptions{.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = kWidth, .pixelHeight = kHeight});
    // Without an engine the benchmark is marked as skipped and null goes back; both callers must
    // return on it before their timing loop.
    if (!created) {
        state.SkipWithError(created.error().c_str());
        return nullptr;
    }
    auto scene = std::make_unique<Scene>();
    scene->engine = std::move(*created);
    scene->engine->stage().setStageSize(kWidth, kHeight);
    auto pool = std::make_shared<plat::ParticlePool>();
    for (int i = 0; i < 2; ++i) {
        auto system = std::make_shared<plat::ParticleSystem>(fullSettings(i == 1), pool, 7 + i);
        // The emitters sit at a third and two thirds of the width: x is 180 and 360, y is 672.
        system->setPosition(kWidth * (i + 1) / 3.0, kHeight * 0.7);
        scene->engine->stage().addChild(system);
        scene->engine->juggler().add(system);
        system->start();
        scene->systems[i] = system;
    }
    // 180 steps of 1/60 s make 3 s, longer than the longest particle life of 2 + 0.5 s, so the
    // first particles have already expired when timing starts.
    for (int frame = 0; frame < 180; ++frame) scene->engine->step(1.0 / 60);
    return scene;
}

void ParticleAdvance(benchmark::State& state) {
    auto scene = fullScene(state);
    if (!scene) return;
    // The scene is built once outside the timing, and each iteration advances the state the last
    // one left.
    for (auto _ : state) scene->engine->step(1.0 / 60);
    state.counters["particles"] = scene->systems[0]->numParticles() + scene->systems[1]->numParticles();
}
BENCHMARK(ParticleAdvance)->Unit(benchmark::kMicrosecond);

void ParticleAdvanceAndDraw(benchmark::State& state) {
    auto scene = fullScene(state);
    if (!scene) return;
    for (auto _ : state) {
        scene->engine->step(1.0 / 60);
        // Drawing follows the same step that ParticleAdvance times alone, so the difference
        // between the two results is roughly the cost of the draw.
        scene->engine->render();
    }
    state.counters["particles"] = scene->systems[0]->numParticles() + scene->systems[1]->numParticles();
}
BENCHMARK(ParticleAdvanceAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
