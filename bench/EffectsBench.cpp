// One frame of the effects that redraw or move much every frame: the burn of a 400 x 300 object
// (front of 100 points filled into the burnt area, the picture erased and uploaded again) and an
// explosion of 16 x 24 pieces.
#include <benchmark/benchmark.h>

#include <memory>

#include "assets/AssetHost.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/effects/BurningEffect.h"
#include "view/effects/ImageExplode.h"

namespace {

void BM_BurnFrame(benchmark::State& state) {
    AssetHost::setJuggler(nullptr);
    auto holder = std::make_shared<plat::Sprite>();
    std::shared_ptr<BurningEffect> burn;
    for (auto _ : state) {
        if (!burn || burn->isFinished()) {
            state.PauseTiming();
            auto object = std::make_shared<plat::Quad>(400, 300, 0x8844AA);
            holder->addChild(object);
            burn = BurningEffect::create(object, 200, 150);
            state.ResumeTiming();
        }
        burn->advanceTime(1.0 / 60);
    }
}
BENCHMARK(BM_BurnFrame);

void BM_ExplodeFrame(benchmark::State& state) {
    plat::Juggler juggler;
    AssetHost::setJuggler(&juggler);
    plat::Image picture(plat::Texture::fromSource(plat::TextureSource::blank(480, 480)));
    auto holder = std::make_shared<plat::Sprite>();
    bool fDone = true;
    for (auto _ : state) {
        if (fDone) {
            state.PauseTiming();
            fDone = false;
            holder->addChild(ImageExplode::create(picture, 16, 24, 1.5, [&] { fDone = true; }));
            state.ResumeTiming();
        }
        juggler.advanceTime(1.0 / 60);
    }
    AssetHost::setJuggler(nullptr);
}
BENCHMARK(BM_ExplodeFrame);

}  // namespace
