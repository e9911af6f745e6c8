/*
 * Counts time up to a delay and runs a stored function, once or repeatedly, until the count runs
 * out, it is cancelled or its owner goes.
 */
#include "platform/display/DelayedCall.h"

#include <algorithm>

namespace plat {

DelayedCall::DelayedCall(double delay, std::function<void()> call)
    : delay_(std::max(delay, 0.0)), call_(std::move(call)) {}

DelayedCall& DelayedCall::setRepeatCount(int count) {
    repeatCount_ = std::max(count, 0);
    return *this;
}

DelayedCall& DelayedCall::setOwner(const std::shared_ptr<DisplayObject>& owner) {
    owner_ = owner;
    // Tells an owner that has been destroyed from one never set; the weak pointer is empty in both
    // cases.
    ownerKey_ = owner.get();
    return *this;
}

bool DelayedCall::ownerGone() const {
    if (!ownerKey_) return false;
    auto owner = owner_.lock();
    return !owner || owner->isDisposed();
}

void DelayedCall::advanceTime(double seconds) {
    if (finished_) return;
    if (ownerGone()) {
        finished_ = true;
        return;
    }
    elapsed_ += std::max(seconds, 0.0);
    while (!finished_ && elapsed_ >= delay_ - kTimeSlack) {
        // With delay 1, a step of 2.5 calls twice and leaves 0.5.
        elapsed_ = std::max(elapsed_ - delay_, 0.0);
        if (repeatCount_ == 1) {
            finished_ = true;
        } else if (repeatCount_ > 1) {
            --repeatCount_;
        }
        if (call_) call_();
        if (ownerGone()) finished_ = true;
        // A call without delay would otherwise repeat for ever within one step.
        if (delay_ <= kTimeSlack) break;
    }
}

}  // namespace plat
