// The browser's frame loop: one frame per animation frame the browser asks for. The call does not
// return; the page keeps the engine alive, as a page never quits.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/app/Engine.h"

namespace plat {

namespace {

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
    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibilityChange);
    emscripten_set_main_loop_arg(
        [](void* engine) {
            if (!static_cast<Engine*>(engine)->runFrame()) emscripten_cancel_main_loop();
        },
        this, 0, true);
}

}  // namespace plat
