#pragma once
#include <cstddef>
#include <functional>

#include "platform/core/EventDispatcher.h"

// Calls made a whole number of seconds later, counted on the shared one-second timer. Paused
// with it, so a call waits while the application is in the background.
class DelayedSeconds {
public:
    // At the seconds-th tick from now; 0 or less calls at the next tick. Ending the handle first
    // cancels the call, so a call that reaches into its owner is held by that owner.
    static plat::ScopedListener call(int seconds, std::function<void()> fn);
    static std::size_t cPending();
    static void resetForTests();
};
