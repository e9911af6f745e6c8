// A frame of the T-Rex's fight on the software renderer at 540 x 960 with its meteor falling, set
// against the same fight without it in the same run: the scene's background picture and the
// T-Rex's figure, then the one meteor the fight allows at its largest (scale 2) with its smoke and
// fire trails from the shipped effects, moving down its line every frame, at the asset scale the
// game picks for the stage. x_plain is how many plain fight frames one frame with the meteor costs.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "HeadlessEngine.h"
#include "assets/AssetScale.h"
#include "assets/Kparticle.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/particles/ParticleSystem.h"
#include "view/special/halloween/SpriteMeteor.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kFrames = 120;
constexpr double kSecondsFrame = 1.0 / 60;

std::shared_ptr<plat::Texture> filled(int width, int height, Uint32 argb) {
    auto source = plat::TextureSource::blank(width, height);
    SDL_FillRect(source->surface(), nullptr, argb);
    source->pixelsChanged();
    return plat::Texture::fromSource(source);
}

// The fight without its meteor: the background and the figure.
std::shared_ptr<plat::Sprite> plainFight(plat::Engine& engine) {
    auto screen = std::make_shared<plat::Sprite>();
    screen->addChild(std::make_shared<plat::Image>(filled(kWidth, kHeight, 0xFF4A3B2A)));
    auto figure = std::make_shared<plat::Image>(filled(400, 600, 0xFF6B8E23));
    figure->setPosition((kWidth - 400) / 2.0, kHeight * 0.75 - 300);
    screen->addChild(figure);
    engine.stage().addChild(screen);
    return screen;
}

// Milliseconds of that many frames, each an advance and a draw; step moves the meteor first.
double msFrames(plat::Engine& engine, const std::function<void(int)>& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        step(frame);
        engine.step(kSecondsFrame);
        engine.render();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
}

void RexMeteorFrame(benchmark::State& state) {
    auto engine = headlessEngine(state, kWidth, kHeight);
    if (!engine) return;
    if (!Kparticle::loadAll(GAME_APP_DIR)) {
        state.SkipWithError("the particle effects cannot be read");
        return;
    }
    // The asset scale of the stage, as the game chooses it; the rocks as drawn for it.
    AssetScale::init(false, kWidth, kHeight);
    const int sideRock = 200 / AssetScale::scale();
    auto screen = plainFight(*engine);
    const std::vector<std::shared_ptr<plat::Texture>> rocks{filled(sideRock, sideRock, 0xFF5A4A3A),
                                                            filled(sideRock, sideRock, 0xFF6A5A4A)};
    // The line of a fall over 2.5 s, from the upper left to the middle, started again at its end.
    const auto place = [](plat::DisplayObject& meteor, int frame) {
        const double share = (frame % 150) / 150.0;
        meteor.setPosition(share * kWidth / 2, -200 + share * (kHeight / 2 + 200));
    };
    double msPlain = 0, msMeteor = 0;
    std::size_t cParticle = 0;
    for (auto _ : state) {
        msPlain = msFrames(*engine, [](int) {});
        auto meteor = SpriteMeteor::create(rocks, *screen, 2, {0, -200}, engine->juggler());
        // The trails fill up first, as they have after the first second of a fall.
        msFrames(*engine, [&](int frame) { place(*meteor, frame); });
        msMeteor = msFrames(*engine, [&](int frame) { place(*meteor, frame); });
        cParticle = 0;
        for (const auto& system : meteor->rgsystemTrail()) cParticle += static_cast<std::size_t>(system->numParticles());
        meteor->destroy();
        // The trails' last particles run out before the next plain frames.
        for (int frame = 0; frame < 300; ++frame) engine->step(kSecondsFrame);
        state.SetIterationTime(msMeteor / 1000);
    }
    state.counters["ms_plain"] = msPlain;
    state.counters["ms_meteor"] = msMeteor;
    state.counters["x_plain"] = msMeteor / msPlain;
    state.counters["particles"] = static_cast<double>(cParticle);
    engine->stage().removeChildren(0, -1, true);
}
BENCHMARK(RexMeteorFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
