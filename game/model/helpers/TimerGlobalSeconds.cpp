#include "helpers/TimerGlobalSeconds.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "helpers/SecondListeners.h"

namespace {

constexpr const char* kTick = "tick";

struct TimerState {
    bool fExists = false;
    bool fRunning = false;
    double elapsed = 0;
    std::unique_ptr<plat::EventDispatcher> tick = std::make_unique<plat::EventDispatcher>();
};

// Never destroyed, so static objects may still register or end a registration while the program exits.
TimerState& timerState() {
    static auto* s = new TimerState;
    return *s;
}

}  // namespace

plat::ScopedListener TimerGlobalSeconds::listen(plat::Listener listener) {
    auto& s = timerState();
    if (!s.fExists) {
        s.fExists = true;
        s.fRunning = true;
        s.elapsed = 0;
    }
    return plat::ScopedListener(*s.tick, kTick, std::move(listener));
}

void TimerGlobalSeconds::pause() {
    if (timerState().fExists) timerState().fRunning = false;
}

void TimerGlobalSeconds::start() {
    if (timerState().fExists) timerState().fRunning = true;
}

bool TimerGlobalSeconds::exists() { return timerState().fExists; }

bool TimerGlobalSeconds::running() { return timerState().fExists && timerState().fRunning; }

std::size_t cSecondListener() { return timerState().tick->listenerCount(kTick); }

void TimerGlobalSeconds::advanceTime(double seconds) {
    auto& s = timerState();
    if (!running() || !(seconds > 0)) return;
    // Frame times summed in floating point fall a hair short of a whole second (sixty frames of
    // 1/60 s add up to 0.9999999999999999), which would put each tick a frame late and lose one
    // every few seconds.
    constexpr double kSlack = 1e-9;
    s.elapsed += seconds;
    if (s.elapsed < 1 - kSlack) return;
    s.elapsed = std::max(0.0, std::fmod(s.elapsed + kSlack, 1.0) - kSlack);
    s.tick->dispatchEventWith(kTick);
}

void TimerGlobalSeconds::resetForTests() {
    auto& s = timerState();
    s.tick = std::make_unique<plat::EventDispatcher>();
    s.fExists = s.fRunning = false;
    s.elapsed = 0;
}
