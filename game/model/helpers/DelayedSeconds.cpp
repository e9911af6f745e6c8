#include "helpers/DelayedSeconds.h"

#include <memory>
#include <utility>

#include "helpers/TimerGlobalSeconds.h"

namespace {

constexpr const char* kSecond = "second";

// Each pending call listens here and counts the ticks down itself, so a cancelled call is simply
// a listener that has gone.
struct DelayState {
    std::unique_ptr<plat::EventDispatcher> pending = std::make_unique<plat::EventDispatcher>();
    plat::ScopedListener subscription;
};

DelayState& delayState() {
    static auto* s = new DelayState;
    return *s;
}

}  // namespace

plat::ScopedListener DelayedSeconds::call(int seconds, std::function<void()> fn) {
    auto& s = delayState();
    if (!s.subscription.isActive())
        s.subscription = TimerGlobalSeconds::addEventListener([] { delayState().pending->dispatchEventWith(kSecond); });
    auto id = std::make_shared<plat::ListenerId>(0);
    plat::ScopedListener handle(*s.pending, kSecond,
                                [id, ticksLeft = seconds < 1 ? 1 : seconds, fn = std::move(fn)](plat::Event&) mutable {
                                    if (--ticksLeft > 0) return;
                                    // Gone before the call, which may schedule another for the ticks
                                    // that follow; the dispatch keeps fn alive while it runs.
                                    delayState().pending->removeEventListener(*id);
                                    fn();
                                });
    *id = handle.id();
    return handle;
}

std::size_t DelayedSeconds::cPending() { return delayState().pending->listenerCount(kSecond); }

void DelayedSeconds::resetForTests() {
    auto& s = delayState();
    s.pending = std::make_unique<plat::EventDispatcher>();
    s.subscription.reset();
}
