/*
 * Runs a bonus from startBonus to a delayed endBonus, raising an event at both ends. The frame
 * clock's reading at the start serves the remaining fraction, while the delayed call decides when
 * the bonus is over.
 */
#include "special/halloween/ClickModifierTimedBonus.h"

#include <algorithm>
#include <utility>

#include "helpers/Dispatcher.h"

double ClickModifierTimedBonus::fractionBonusLeft() const {
    // A length of 0 would divide by zero below.
    if (!_fBonus || _secondsBonus <= 0) return 0;
    return std::clamp(1 - (secondsFrameClock() - _secondsBonusStarted) / _secondsBonus, 0.0, 1.0);
}

void ClickModifierTimedBonus::reset() {
    ClickModifier::reset();
    // Replacing the token expires the weak pointers held by calls already scheduled, so they do
    // nothing when they come due.
    _run = std::make_shared<int>(0);
    _fEndPending = false;
    _fBonus = false;
}

void ClickModifierTimedBonus::startBonus(const char* ksoundStart) {
    playSound(ksoundStart);
    _fBonus = true;
    if (!_fEndPending) {
        _fEndPending = true;
        _secondsBonusStarted = secondsFrameClock();
        later(_secondsBonus, [this] { endBonus(); });
    }
    onBonusStart();
    _events.dispatchEventWith(eventBonusStart);
}

void ClickModifierTimedBonus::endBonus() {
    _fEndPending = false;
    _fBonus = false;
    playSound(ksoundBonusEnd);
    _events.dispatchEventWith(eventBonusEnd);
}

void ClickModifierTimedBonus::later(double seconds, std::function<void()> call) {
    const auto& delayed = Dispatcher::hooks().delayedCall;
    if (!delayed) return;
    // The weak pointer is tested before the call, which may use a modifier that has been reset or
    // destroyed by then.
    delayed(seconds, [call = std::move(call), run = std::weak_ptr<int>(_run)] {
        if (run.lock()) call();
    });
}
