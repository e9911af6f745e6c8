/*
 * Counts scheduled calls down on the shared second timer and runs those that reach zero. The first
 * call subscribes to the timer, and the subscription then stays until the reset.
 */
#include "helpers/DelayedSeconds.h"

#include <utility>

namespace {

struct Pending {
    int ticksLeft;
    std::function<void()> fn;
};

struct DelayState {
    std::vector<Pending> pending;
    TimerGlobalSeconds::Subscription subscription;
};

DelayState& state() {
    static auto* s = new DelayState;
    return *s;
}

void onTick() {
    auto& s = state();
    // Due calls are moved out before any runs, because one that schedules another would change the
    // vector during the walk.
    std::vector<std::function<void()>> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        // A call for 3 seconds goes 2, 1, 0 and runs at the third tick.
        if (--it->ticksLeft <= 0) {
            due.push_back(std::move(it->fn));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // A due call may schedule another; it joins the list for the ticks that follow.
    for (auto& fn : due) fn();
}

}  // namespace

void DelayedSeconds::call(int seconds, std::function<void()> fn) {
    auto& s = state();
    if (!s.subscription.active()) s.subscription = TimerGlobalSeconds::addEventListener(onTick);
    s.pending.push_back({seconds < 1 ? 1 : seconds, std::move(fn)});
}

std::size_t DelayedSeconds::cPending() { return state().pending.size(); }

void DelayedSeconds::resetForTests() {
    auto& s = state();
    s.pending.clear();
    s.subscription.reset();
}
