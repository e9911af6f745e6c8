// One frame of a sea scene on the software renderer at 800 x 1280: the ship background with its
// clouds and waves, three full ship sprites (two under sail with flags, wake and effects, one at
// rest on its rings) and two further particle systems. Measured: the advance alone, and the advance
// with the draw.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/AssetBlockBackground.h"
#include "GamePictures.h"
#include "app/FileH.h"
#include "assets/AssetBlockFamily.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/Kparticle.h"
#include "platform/app/Engine.h"
#include "platform/display/Sprite.h"
#include "platform/particles/ParticleSystem.h"
#include "view/backscreen/KspriteBackground.h"

namespace {

// One size serves the engine's pixels, the asset host's stage and the asset scale, so a change
// here moves all three together.
constexpr int kWidth = 800, kHeight = 1280;

// Owns the engine and the three ship blocks whose sprites stand on its stage. The destructor uses
// the engine unchecked, so a scene must be given one before it can be dropped, early returns
// included.
struct SeaScene {
    std::unique_ptr<plat::Engine> engine;
    std::unique_ptr<AssetBlockKnarr> knarr;
    std::unique_ptr<AssetBlockClipper> clipper;
    std::unique_ptr<AssetBlockGalley> galley;

    // The order matters: the sprites leave the stage first, then the blocks that made them go. The
    // asset host's juggler is cleared last, while the engine that owns it is still alive, since
    // members are destroyed only after this body.
    ~SeaScene() {
        engine->stage().removeChildren(0, -1, true);
        knarr.reset();
        clipper.reset();
        galley.reset();
        AssetHost::setJuggler(nullptr);
    }
};

// Yields null, with the stage untouched, unless getFullSprite has run its callback by the time it
// returns.
std::shared_ptr<plat::Sprite> place(plat::Engine& engine, AssetBlock& block, int level, bool fOn, double x, double y) {
    std::shared_ptr<plat::Sprite> result;
    block.getFullSprite(level, AssetScale::Large, fOn, [&](std::shared_ptr<plat::Sprite> sprite) { result = std::move(sprite); });
    if (!result) return nullptr;
    result->setPosition(x, y);
    engine.stage().addChild(result);
    return result;
}

// Builds the scene back to front (sea, ships, particles), then steps it 300 times at 1/60 s, five
// seconds of scene time, before any timing. On failure the benchmark is marked skipped and null
// comes back.
std::unique_ptr<SeaScene> seaScene(benchmark::State& state) {
    auto created = plat::Engine::create({.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = kWidth, .pixelHeight = kHeight});
    if (!created) {
        state.SkipWithError(created.error().c_str());
        return nullptr;
    }
    auto scene = std::make_unique<SeaScene>();
    scene->engine = std::move(*created);
    plat::Engine& engine = *scene->engine;
    // Global state of the asset code, set before the first picture is built.
    AssetHost::setJuggler(&engine.juggler());
    AssetHost::setStageSize(kWidth, kHeight);
    game_pictures::useServedTree("living-pictures-bench");
    AssetScale::init(true, kWidth, kHeight);
    if (!Kparticle::loadAll(GAME_APP_DIR)) {
        state.SkipWithError("particle effects missing: build the game content first");
        return nullptr;
    }
    std::shared_ptr<plat::Sprite> sea;
    KspriteBackground::Ship.buildSprite([&](std::shared_ptr<plat::Sprite> sprite) { sea = std::move(sprite); });
    if (!sea) {
        state.SkipWithError("the sea background did not load");
        return nullptr;
    }
    engine.stage().addChild(sea);
    scene->knarr = std::make_unique<AssetBlockKnarr>();
    scene->clipper = std::make_unique<AssetBlockClipper>();
    scene->galley = std::make_unique<AssetBlockGalley>();
    // The chain stops at the first ship that fails, so later ones are not tried.
    const bool fPlaced = place(engine, *scene->knarr, 2, true, 100, 380) && place(engine, *scene->clipper, 1, true, 420, 620) &&
                         place(engine, *scene->galley, 0, false, 200, 880);
    if (!fPlaced) {
        state.SkipWithError("a ship did not load");
        return nullptr;
    }
    for (Kparticle* effect : {&Kparticle::Fountain, &Kparticle::Smoke}) {
        auto system = effect->getParticleSystem();
        system->setPosition(effect == &Kparticle::Fountain ? 200 : 600, 1100);
        engine.stage().addChild(system);
        // The stage draws the system, while the juggler moves it on with each step; it needs both.
        engine.juggler().add(system);
        system->start();
    }
    // Until every effect has filled up and every ring and wave runs.
    for (int frame = 0; frame < 300; ++frame) engine.step(1.0 / 60);
    return scene;
}

void BM_SeaSceneAdvance(benchmark::State& state) {
    auto scene = seaScene(state);
    if (!scene) return;
    // The scene is never rewound, so each iteration times the next 1/60 s of it.
    for (auto _ : state) scene->engine->step(1.0 / 60);
}
BENCHMARK(BM_SeaSceneAdvance)->Unit(benchmark::kMicrosecond);

void BM_SeaSceneAdvanceAndDraw(benchmark::State& state) {
    auto scene = seaScene(state);
    if (!scene) return;
    for (auto _ : state) {
        scene->engine->step(1.0 / 60);
        scene->engine->render();
    }
    // Read once after the loop: the count of the last frame drawn, not a sum or mean.
    state.counters["drawCalls"] = scene->engine->lastDrawCalls();
}
BENCHMARK(BM_SeaSceneAdvanceAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
