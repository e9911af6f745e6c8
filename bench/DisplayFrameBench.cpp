// One frame of a busy screen (2,000 pictures and 200 labels) drawn by the display tree on the
// software renderer, against the same quads drawn straight through SDL; and an empty frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "HeadlessEngine.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace {

constexpr int kWidth = 540, kHeight = 960, kImages = 2000, kLabels = 200;

// A position in stage pixels and a turn in radians, which the direct SDL path has to convert to
// degrees.
struct Placement {
    float x, y, rotation;
};

// The fixed seed makes the scene repeatable: both benchmarks ask for the same counts with seeds 1
// and 2, so they draw at the same places. One item in four is turned, which is 500 of 2,000
// pictures; the labels ignore their rotation.
std::vector<Placement> placements(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), turn(0, 6.28f);
    std::vector<Placement> out;
    for (int i = 0; i < count; ++i) out.push_back({x(random), y(random), i % 4 == 0 ? turn(random) : 0.0f});
    return out;
}

// SDL_FillRect overwrites pixels rather than blending them, so the inner 16 x 16 square replaces
// the first colour and leaves an 8-pixel border around it.
std::shared_ptr<plat::TextureSource> checker() {
    auto source = plat::TextureSource::blank(32, 32);
    SDL_FillRect(source->surface(), nullptr, 0xFFCC8844);
    SDL_Rect inner{8, 8, 16, 16};
    SDL_FillRect(source->surface(), &inner, 0x80FFFFFF);
    return source;
}

// The scene is built before the loop, so only render() is timed. All the pictures share one
// texture, and the labels are added after them to lie on top, the order DirectSdlFrame keeps too.
void DisplayTreeFrame(benchmark::State& state) {
    std::unique_ptr<plat::Engine> engine = headlessEngine(state, kWidth, kHeight);
    if (!engine) return;
    auto texture = plat::Texture::fromSource(checker());
    auto layer = std::make_shared<plat::Sprite>();
    for (const auto& p : placements(kImages, 1)) {
        auto image = std::make_shared<plat::Image>(texture);
        image->setPosition(p.x, p.y);
        image->setRotation(p.rotation);
        layer->addChild(image);
    }
    int n = 0;
    for (const auto& p : placements(kLabels, 2)) {
        auto label = std::make_shared<plat::TextField>(engine->fonts(), 120, 24, "Gold " + std::to_string(n++),
                                                       plat::TextFormat{.size = 16, .color = 0xFFFF00});
        label->setPosition(p.x, p.y);
        layer->addChild(label);
    }
    engine->stage().addChild(layer);
    engine->render();  // text is rasterised once and then cached, as in a running game
    for (auto _ : state) engine->render();
    state.counters["drawCalls"] = engine->lastDrawCalls();
}
BENCHMARK(DisplayTreeFrame)->Unit(benchmark::kMillisecond);

// A frame with nothing on the stage: what every frame pays before the first picture.
void EmptyStageFrame(benchmark::State& state) {
    std::unique_ptr<plat::Engine> engine = headlessEngine(state, kWidth, kHeight);
    if (!engine) return;
    engine->stage().setColor(0x336699);
    for (auto _ : state) engine->render();
}
BENCHMARK(EmptyStageFrame)->Unit(benchmark::kMicrosecond);

void DirectSdlFrame(benchmark::State& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    auto source = checker();
    SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, source->surface());
    // Set explicitly so that blending does not depend on the mode taken over from the surface.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    // The same labels, rasterised the same way, as plain textures.
    auto fonts = std::make_shared<plat::FontRegistry>();
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_Rect> labelRects;
    int n = 0;
    for (const auto& p : placements(kLabels, 2)) {
        double ppu = 1;
        SDL_Surface* line = fonts->font("").renderLine("Gold " + std::to_string(n++), 16, 1.0, ppu);
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, line);
        // The modulation multiplies blue by zero, matching the 0xFFFF00 of the tree's labels.
        SDL_SetTextureColorMod(t, 255, 255, 0);
        labels.push_back(t);
        // Centres the line in the 120 x 24 box the tree's labels have: a line of 50 x 18 starts 35
        // pixels right of and 3 below the placement.
        labelRects.push_back(SDL_Rect{static_cast<int>(p.x) + (120 - line->w) / 2, static_cast<int>(p.y) + (24 - line->h) / 2,
                                      line->w, line->h});
        // The texture holds its own copy of the pixels, but the line's size is read above, so the
        // surface is freed only here.
        SDL_FreeSurface(line);
    }
    auto images = placements(kImages, 1);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const auto& p : images) {
            SDL_FRect to{p.x, p.y, 32, 32};
            SDL_FPoint pivot{0, 0};
            // SDL takes degrees, so 1.57 radians becomes about 90. The pivot at 0,0 turns the
            // picture about its top-left corner; a null pivot would turn it about its centre.
            SDL_RenderCopyExF(renderer, picture, nullptr, &to, p.rotation * 180.0 / M_PI, &pivot, SDL_FLIP_NONE);
        }
        for (std::size_t i = 0; i < labels.size(); ++i) SDL_RenderCopy(renderer, labels[i], nullptr, &labelRects[i]);
        // SDL may queue draw calls, and nothing here presents the frame; the flush has the drawing
        // done inside the timed iteration.
        SDL_RenderFlush(renderer);
    }
    // Textures go before their renderer, which would otherwise free them itself and leave these
    // pointers dangling; the surface goes last because the renderer draws into it.
    for (SDL_Texture* t : labels) SDL_DestroyTexture(t);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(DirectSdlFrame)->Unit(benchmark::kMillisecond);

}  // namespace
