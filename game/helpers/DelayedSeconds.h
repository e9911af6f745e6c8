#pragma once
#include <functional>
#include <vector>

#include "helpers/TimerGlobalSeconds.h"

// Calls made a whole number of seconds later, counted on the shared one-second timer. Paused
// with it, so a call waits while the application is in the background.
class DelayedSeconds {
public:
    // At the seconds-th tick from now; 0 or less calls at the next tick.
    static void call(int seconds, std::function<void()> fn);
    static std::size_t cPending();
    static void resetForTests();
};
