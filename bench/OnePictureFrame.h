#pragma once
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "HeadlessEngine.h"
#include "platform/display/Image.h"

// The least a frame costs: one opaque picture as large as the stage, as a scene's background,
// drawn on a headless stage of its own. The yardstick the game's own frames are set against.
class OnePictureFrame {
public:
    OnePictureFrame(benchmark::State& state, int width, int height) : _engine(headlessEngine(state, width, height)) {
        if (!_engine) return;
        auto source = plat::TextureSource::blank(width, height);
        SDL_FillRect(source->surface(), nullptr, 0xFF336699);
        _engine->stage().addChild(std::make_shared<plat::Image>(plat::Texture::fromSource(source)));
        _engine->render();
    }
    bool fReady() const { return _engine != nullptr; }
    // The median of that many frames, in milliseconds.
    double msMedian(int cframe) {
        std::vector<double> ms;
        for (int i = 0; i < cframe; ++i) {
            const auto start = std::chrono::steady_clock::now();
            _engine->render();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }

private:
    std::unique_ptr<plat::Engine> _engine;
};
