// The native frame loop: the engine's own loop, sixty frames a second. The browser's is in
// platform/web/FrameLoopBrowser.cpp.
#include "platform/app/Engine.h"
#include "platform/core/MainThreadQueue.h"

namespace plat {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
}  // namespace

void Engine::run() {
    if (isHeadless()) return;
    while (!quitRequested_) {
        Uint64 begun = SDL_GetPerformanceCounter();
        runFrame();
        // Vsync is not honoured everywhere (dummy or virtual displays); keep the loop from spinning.
        // Until the next frame is due, work posted from other threads (a network reply) runs as it
        // comes, so a chain of requests does not wait a frame at every link.
        while (!quitRequested_) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - begun) / SDL_GetPerformanceFrequency();
            if (spent >= kFrameSeconds || !MainThreadQueue::instance().waitForPosted(kFrameSeconds - spent)) break;
            drainPosted();
        }
    }
}

}  // namespace plat
