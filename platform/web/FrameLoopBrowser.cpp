// The browser's frame loop: one frame per animation frame the browser asks for. The call does not
// return; the page keeps the engine alive, as a page never quits.
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include "platform/app/Engine.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/web/PageProbe.h"

namespace {

plat::Engine* pageEngine = nullptr;

// Between frames, how often posted work (a network reply) is looked for, so a chain of requests
// does not wait for an animation frame at every link.
constexpr double kPostedCheckMilliseconds = 2;

// The page's leaving and return reach the game when they happen, as a window's do: a hidden page
// gets no animation frames, so SDL's own notice would wait for the page's return. A page that
// goes (a tab closed, the page left or reloaded) may not be hidden before it does, and nothing
// runs after: what the game writes while it leaves is kept at once (LastingStorageBrowser.cpp).
EM_JS(void, watchPageLifecycle, (), {
    function left() {
        Module.pageLeaving = true;
        try {
            _plat_pageLeft();
        } finally {
            Module.pageLeaving = false;
        }
    }
    document.addEventListener('visibilitychange', function() {
        if (document.hidden) left();
        else _plat_pageBack();
    });
    window.addEventListener('pagehide', left);
    // Back from the browser's page cache.
    window.addEventListener('pageshow', function(event) {
        if (event.persisted && !document.hidden) _plat_pageBack();
    });
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void plat_pageLeft() {
    if (pageEngine) pageEngine->deactivate();
}

extern "C" EMSCRIPTEN_KEEPALIVE void plat_pageBack() {
    if (pageEngine) pageEngine->activate();
}

namespace plat {

void Engine::run() {
    if (isHeadless()) return;
    exposeToPage(*this);
    pageEngine = this;
    watchPageLifecycle();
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
