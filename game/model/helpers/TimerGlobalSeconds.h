#pragma once
#include <functional>
#include <utility>

#include "helpers/ErrorEdge.h"
#include "platform/core/EventDispatcher.h"

// The one shared once-a-second timer. Everything that happens once a second (autosave, game time,
// workers, travel, countdowns) listens here, and the listeners run in the order they registered.
// The frame loop feeds it elapsed time; a tick that comes late is not made up.
class TimerGlobalSeconds {
public:
    // The first registration of the run creates the timer and starts it. The registration ends
    // with the handle; holding it in one member means registering again replaces the old
    // registration instead of adding a second one.
    // The callback sits in the dispatcher's own slot, with no second wrapper to call through; one
    // listener's error is told and the others still tick.
    template <class OnTimer>
    static plat::ScopedListener addEventListener(OnTimer onTimer) {
        return listen([onTimer = std::move(onTimer)](plat::Event&) mutable { ErrorEdge::run(onTimer); });
    }
    static void pause();
    static void start();

    static bool exists();
    static bool running();
    // Called by the frame loop with the seconds since the last frame.
    static void advanceTime(double seconds);
    // Drops every listener and the timer itself; for a fresh start in tests.
    static void resetForTests();

private:
    static plat::ScopedListener listen(plat::Listener listener);
};
