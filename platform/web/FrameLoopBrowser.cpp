// The browser's frame loop: one frame per animation frame the browser asks for. The call does not
// return; the page keeps the engine alive, as a page never quits.
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include "platform/app/Engine.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/web/PageProbe.h"

namespace plat {

namespace {

// Between frames, how often posted work (a network reply) is looked for, so a chain of requests
// does not wait for an animation frame at every link.
constexpr double kPostedCheckMilliseconds = 2;

// A hidden page gets no animation frames, so SDL's own notice of it would wait for the page's
// return: the page's leaving and return reach the game when they happen, as a window's do.
EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* visibility, void* engine) {
    if (visibility->hidden) static_cast<Engine*>(engine)->deactivate();
    else static_cast<Engine*>(engine)->activate();
    return EM_FALSE;
}

}  // namespace

void Engine::run() {
    if (isHeadless()) return;
    exposeToPage(*this);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibilityChange);
    emscripten_set_timeout_loop(
        [](double, void* data) -> EM_BOOL {
            auto& engine = *static_cast<Engine*>(data);
            if (MainThreadQueue::instance().pending() > 0) engine.drainPosted();
            return !engine.quitRequested();
        },
        kPostedCheckMilliseconds, this);
    emscripten_set_main_loop_arg(
        [](void* engine) {
            if (!static_cast<Engine*>(engine)->runFrame()) emscripten_cancel_main_loop();
        },
        this, 0, true);
}

}  // namespace plat
