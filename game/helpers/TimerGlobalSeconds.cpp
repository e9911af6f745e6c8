/*
 * Turns the time passed to advanceTime into one shared call a second for the registered listeners.
 * The first addEventListener brings the timer into existence and sets it running; until then
 * pause, start and advanceTime do nothing. Listeners are known by id, and the Subscription handed
 * back removes its listener when it is reset, overwritten or destroyed.
 */
#include "helpers/TimerGlobalSeconds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Listener {
    std::uint64_t id;
    std::function<void()> onTimer;
};

struct TimerState {
    bool fExists = false;
    bool fRunning = false;
    double elapsed = 0;
    // Starts at 1 because id 0 marks a Subscription that holds no listener.
    std::uint64_t nextId = 1;
    std::vector<Listener> listeners;
};

// Never destroyed: subscriptions held by static objects may end after everything else at exit.
TimerState& state() {
    static auto* s = new TimerState;
    return *s;
}

void remove(std::uint64_t id) {
    auto& listeners = state().listeners;
    std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

void tick() {
    // Copy the ids first: a listener may add or remove listeners while the tick runs.
    std::vector<std::uint64_t> ids;
    for (const auto& l : state().listeners) ids.push_back(l.id);
    for (std::uint64_t id : ids) {
        auto& listeners = state().listeners;
        auto it = std::find_if(listeners.begin(), listeners.end(), [id](const Listener& l) { return l.id == id; });
        // Removed by an earlier listener in this same tick. One added during the tick is not in
        // ids and waits for the next.
        if (it == listeners.end()) continue;
        auto onTimer = it->onTimer;  // the listener may remove itself while running
        onTimer();
    }
}

}  // namespace

TimerGlobalSeconds::Subscription::Subscription(Subscription&& other) noexcept : _id(other._id) { other._id = 0; }

TimerGlobalSeconds::Subscription& TimerGlobalSeconds::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Without this the listener held so far would stay registered with nobody left to remove
        // it.
        reset();
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

TimerGlobalSeconds::Subscription::~Subscription() { reset(); }

void TimerGlobalSeconds::Subscription::reset() {
    if (_id != 0) remove(_id);
    _id = 0;
}

TimerGlobalSeconds::Subscription TimerGlobalSeconds::addEventListener(std::function<void()> onTimer) {
    auto& s = state();
    if (!s.fExists) {
        s.fExists = true;
        s.fRunning = true;
        s.elapsed = 0;
    }
    std::uint64_t id = s.nextId++;
    s.listeners.push_back({id, std::move(onTimer)});
    return Subscription(id);
}

void TimerGlobalSeconds::pause() {
    if (state().fExists) state().fRunning = false;
}

void TimerGlobalSeconds::start() {
    if (state().fExists) state().fRunning = true;
}

bool TimerGlobalSeconds::exists() { return state().fExists; }

bool TimerGlobalSeconds::running() { return state().fExists && state().fRunning; }

void TimerGlobalSeconds::advanceTime(double seconds) {
    auto& s = state();
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!running() || !(seconds > 0)) return;
    s.elapsed += seconds;
    if (s.elapsed < 1) return;
    // A long step gives one tick, not several: 0.4 held plus 2.9 makes 3.3, which ticks once and
    // keeps 0.3.
    s.elapsed = std::fmod(s.elapsed, 1.0);
    tick();
}

void TimerGlobalSeconds::resetForTests() {
    auto& s = state();
    // nextId is not rewound, so a Subscription from before the reset cannot remove a listener
    // added after it.
    s.listeners.clear();
    s.fExists = s.fRunning = false;
    s.elapsed = 0;
}
