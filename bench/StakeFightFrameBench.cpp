// A frame of the Vampire's fight with its stakes at their most (a stake shows up at most once a
// second and stands 10 s, so ten stand while ten more fly), against the same fight without them
// in the same run: x_plain is how many plain fight frames one frame with the stakes costs. A
// frame is the frame clock's step (the heart's wander, every stake's flight) and the drawing.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "HeadlessEngine.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureSource.h"
#include "special/halloween/ClickModifierStake.h"
#include "special/halloween/MonsterRandom.h"
#include "view/special/halloween/ClickModifierStakeView.h"
#include "view/special/halloween/SpriteStake.h"
#include "view/special/halloween/SpriteTarget.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kStanding = 10, kFlying = 10;
constexpr double kSecondsFrame = 1.0 / 60;

std::shared_ptr<plat::Texture> picture(int width, int height, Uint32 argb) {
    auto source = plat::TextureSource::blank(width, height);
    SDL_FillRect(source->surface(), nullptr, argb);
    source->pixelsChanged();
    return plat::Texture::fromSource(source);
}

// The fight as the stakes see it: its background, the figure and the touch area over it.
struct Fight {
    std::shared_ptr<plat::Sprite> screen = std::make_shared<plat::Sprite>();
    std::shared_ptr<plat::Sprite> touchArea = std::make_shared<plat::Sprite>();

    explicit Fight(plat::Stage& stage) {
        screen->addChild(std::make_shared<plat::Image>(picture(kWidth, kHeight, 0xFF102030)));
        auto figure = std::make_shared<plat::Image>(picture(360, 540, 0xFFE3DAC9));
        figure->setPosition(90, 300);
        screen->addChild(figure);
        touchArea->addChild(std::make_shared<plat::Quad>(360, 540));
        touchArea->getChildAt(0)->setAlpha(0);
        touchArea->setPosition(90, 300);
        screen->addChild(touchArea);
        stage.addChild(screen);
    }
};

void frame(plat::Engine& engine) {
    engine.juggler().advanceTime(kSecondsFrame);
    engine.render();
}

double secondsPerFrame(plat::Engine& engine, int cFrame) {
    const Uint64 start = SDL_GetPerformanceCounter();
    for (int i = 0; i < cFrame; ++i) frame(engine);
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency() / cFrame;
}

// Stakes round the heart, the first ones flung so slowly that they fly for the whole run.
void addStakes(plat::Engine& engine, Fight& fight, ClickModifierStakeView& view, const AssetStore& pictures) {
    auto heart = std::make_shared<std::weak_ptr<SpriteTarget>>(view.target());
    const plat::Point home{ClickModifierStake::xHome / AssetScale::scale(), ClickModifierStake::yHome / AssetScale::scale()};
    for (int i = 0; i < kStanding + kFlying; ++i) {
        const double angle = 2 * std::numbers::pi * i / (kStanding + kFlying);
        const bool fFlying = i < kFlying;
        auto stake = SpriteStake::create(angle, heart, home, fFlying ? 0.01 : 10, pictures.getTexture("stake"),
                                         [](double) {}, engine.juggler());
        fight.touchArea->addChild(stake);
        if (!fFlying) continue;
        const plat::Rect bounds = stake->getGlobalBounds();
        const plat::Point grip{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        engine.touches().began(1, grip, 0);
        engine.touches().moved(1, {grip.x + 80 * std::cos(angle), grip.y + 80 * std::sin(angle)}, 0);
        engine.touches().ended(1, {grip.x + 80 * std::cos(angle), grip.y + 80 * std::sin(angle)}, 0);
    }
}

void StakeFightFrame(benchmark::State& state) {
    std::unique_ptr<plat::Engine> engine = headlessEngine(state, kWidth, kHeight);
    if (!engine) return;
    AssetScale::init(false, kWidth, kHeight);
    AssetStore pictures;
    pictures.addTexture("circle", picture(150, 150, 0xFFF4E4E0));
    pictures.addTexture("stake", picture(50, 100, 0xFFA0693A));
    ClickModifierStake stake;
    MonsterRandom random(20271031);
    Fight fight(engine->stage());
    frame(*engine);
    const double secondsPlain = secondsPerFrame(*engine, 300);

    ClickModifierStakeView view(stake, ClickModifierScene{engine->juggler(), pictures, random});
    view.setup(*fight.screen, fight.touchArea);
    view.target()->setVisible(true);
    addStakes(*engine, fight, view, pictures);
    int cFlying = 0;
    for (const auto& child : fight.touchArea->children())
        if (auto* one = dynamic_cast<SpriteStake*>(child.get()); one && one->flight().fFlying()) ++cFlying;
    if (cFlying != kFlying) {
        state.SkipWithError("not every flung stake flies");
        return;
    }
    frame(*engine);
    // Five seconds: every standing stake still stands.
    double secondsStakes = 0;
    for (auto _ : state) {
        secondsStakes = secondsPerFrame(*engine, 300);
        state.SetIterationTime(secondsStakes);
    }
    state.counters["ms_plain"] = secondsPlain * 1000;
    state.counters["ms_stakes"] = secondsStakes * 1000;
    state.counters["x_plain"] = secondsStakes / secondsPlain;
    view.destroy();
}
BENCHMARK(StakeFightFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
