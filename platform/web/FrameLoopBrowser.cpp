// The browser's frame loop: one frame per animation frame the browser asks for. The call does not
// return; the page keeps the engine alive, as a page never quits.
#include <emscripten/emscripten.h>

#include "platform/app/Engine.h"
#include "platform/web/PageProbe.h"

namespace plat {

void Engine::run() {
    if (isHeadless()) return;
    exposeToPage(*this);
    emscripten_set_main_loop_arg(
        [](void* engine) {
            if (!static_cast<Engine*>(engine)->runFrame()) emscripten_cancel_main_loop();
        },
        this, 0, true);
}

}  // namespace plat
