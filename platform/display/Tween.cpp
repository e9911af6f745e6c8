/*
 * Moves a list of channels, each a getter, a setter and an end value, as advanceTime is fed
 * seconds. The animate calls only collect channels; begin reads the start values once the delay is
 * over, and each step writes start plus the eased share of the distance to end. currentTime_
 * steers this: negative while waiting, 0 to duration_ within a cycle, and set back below or to
 * zero between cycles. Callbacks may cancel the tween, so finished_ is tested again after they
 * run.
 */
#include "platform/display/Tween.h"

#include <algorithm>

namespace plat {

// An empty transition becomes linear, so transition_ can be called without a test. targetKey_
// keeps the bare address for comparison and is not dereferenced, as it can outlive the object.
Tween::Tween(const std::shared_ptr<DisplayObject>& target, double duration, Transition transition)
    : target_(target), targetKey_(target.get()), duration_(std::max(duration, 0.0)),
      transition_(transition ? std::move(transition) : Transition(transitions::linear)) {}

Tween::Tween(double duration, Transition transition) : Tween(nullptr, duration, std::move(transition)) {}

Tween& Tween::animate(TweenProperty property, double endValue) {
    if (!targetKey_) return *this;
    // The closures hold the object weakly, so a tween does not keep its target alive; once the
    // object is gone the getter gives 0 and the setter does nothing.
    std::weak_ptr<DisplayObject> weak = target_;
    auto getter = [weak](auto use) {
        return [weak, use] {
            auto t = weak.lock();
            return t ? use(*t) : 0.0;
        };
    };
    auto setter = [weak](auto use) {
        return [weak, use](double v) {
            if (auto t = weak.lock()) use(*t, v);
        };
    };
    std::function<double()> get;
    std::function<void(double)> set;
    switch (property) {
        case TweenProperty::X:
            get = getter([](DisplayObject& o) { return o.x(); });
            set = setter([](DisplayObject& o, double v) { o.setX(v); });
            break;
        case TweenProperty::Y:
            get = getter([](DisplayObject& o) { return o.y(); });
            set = setter([](DisplayObject& o, double v) { o.setY(v); });
            break;
        case TweenProperty::ScaleX:
            get = getter([](DisplayObject& o) { return o.scaleX(); });
            set = setter([](DisplayObject& o, double v) { o.setScaleX(v); });
            break;
        case TweenProperty::ScaleY:
            get = getter([](DisplayObject& o) { return o.scaleY(); });
            set = setter([](DisplayObject& o, double v) { o.setScaleY(v); });
            break;
        // The start value comes from scaleX alone: with scaleX 1 and scaleY 2, a tween to 3 runs
        // from 1 to 3.
        case TweenProperty::Scale:
            get = getter([](DisplayObject& o) { return o.scaleX(); });
            set = setter([](DisplayObject& o, double v) { o.setScale(v); });
            break;
        case TweenProperty::Rotation:
            get = getter([](DisplayObject& o) { return o.rotation(); });
            set = setter([](DisplayObject& o, double v) { o.setRotation(v); });
            break;
        case TweenProperty::Alpha:
            get = getter([](DisplayObject& o) { return o.alpha(); });
            set = setter([](DisplayObject& o, double v) { o.setAlpha(v); });
            break;
        case TweenProperty::PivotX:
            get = getter([](DisplayObject& o) { return o.pivotX(); });
            set = setter([](DisplayObject& o, double v) { o.setPivotX(v); });
            break;
        case TweenProperty::PivotY:
            get = getter([](DisplayObject& o) { return o.pivotY(); });
            set = setter([](DisplayObject& o, double v) { o.setPivotY(v); });
            break;
        case TweenProperty::SkewX:
            get = getter([](DisplayObject& o) { return o.skewX(); });
            set = setter([](DisplayObject& o, double v) { o.setSkewX(v); });
            break;
        case TweenProperty::SkewY:
            get = getter([](DisplayObject& o) { return o.skewY(); });
            set = setter([](DisplayObject& o, double v) { o.setSkewY(v); });
            break;
        case TweenProperty::Width:
            get = getter([](DisplayObject& o) { return o.width(); });
            set = setter([](DisplayObject& o, double v) { o.setWidth(v); });
            break;
        case TweenProperty::Height:
            get = getter([](DisplayObject& o) { return o.height(); });
            set = setter([](DisplayObject& o, double v) { o.setHeight(v); });
            break;
    }
    // The start value 0 is a placeholder that begin overwrites.
    channels_.push_back(Channel{std::move(get), std::move(set), 0, endValue});
    return *this;
}

Tween& Tween::animate(std::function<double()> getter, std::function<void(double)> setter, double endValue) {
    // With either function empty the call adds no channel and reports nothing.
    if (getter && setter) channels_.push_back(Channel{std::move(getter), std::move(setter), 0, endValue});
    return *this;
}

Tween& Tween::moveTo(double x, double y) { return animate(TweenProperty::X, x).animate(TweenProperty::Y, y); }
Tween& Tween::scaleTo(double scale) { return animate(TweenProperty::Scale, scale); }
Tween& Tween::fadeTo(double alpha) { return animate(TweenProperty::Alpha, alpha); }
Tween& Tween::rotateTo(double radians) { return animate(TweenProperty::Rotation, radians); }

Tween& Tween::setDelay(double seconds) {
    // The delay is stored as negative time, so 0.5 sets the clock to -0.5. Calling this again
    // before the start restarts the wait; after the start it has no effect.
    if (!started_) currentTime_ = -std::max(seconds, 0.0);
    return *this;
}
Tween& Tween::setRepeatCount(int count) {
    // A negative count becomes 0 and so also repeats for ever. advanceTime counts this field down,
    // so it holds the cycles left, including the current one.
    repeatCount_ = std::max(count, 0);
    return *this;
}
Tween& Tween::setRepeatDelay(double seconds) {
    repeatDelay_ = std::max(seconds, 0.0);
    return *this;
}
Tween& Tween::setReverse(bool reverse) {
    reverse_ = reverse;
    return *this;
}
Tween& Tween::setTransition(Transition transition) {
    if (transition) transition_ = std::move(transition);
    return *this;
}
Tween& Tween::onStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::onRepeat(std::function<void()> callback) {
    onRepeat_ = std::move(callback);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

bool Tween::targetGone() const {
    // An expired weak_ptr looks the same as one that was never set, so the key tells a tween
    // without a target from one that lost it.
    if (!targetKey_) return false;
    auto target = target_.lock();
    return !target || target->isDisposed();
}

void Tween::begin() {
    started_ = true;
    // Read only once: later cycles reuse these start values, so each forward cycle covers the same
    // range.
    for (auto& channel : channels_) channel.start = channel.get();
    if (onStart_) onStart_();
}

void Tween::advanceTime(double seconds) {
    while (!finished_ && seconds > 0.0) {
        if (targetGone()) {
            finished_ = true;
            return;
        }
        currentTime_ += seconds;
        // Taken before the clamp below, to keep the time past the end of the cycle: at 0.9 of a
        // duration of 1, a step of 0.3 leaves 0.2 for the next cycle.
        double rest = currentTime_ - duration_;
        if (currentTime_ < -kTimeSlack) return;  // still waiting for the delay
        currentTime_ = std::min(currentTime_, duration_);
        if (!started_) {
            begin();
            // onStart may have cancelled the tween or disposed its target, and then no value may
            // be written.
            if (finished_ || targetGone()) return;
        }
        bool cycleEnds = currentTime_ >= duration_ - kTimeSlack;
        // At the end the ratio is exactly 1, so rounding in the clock cannot leave it just short;
        // a zero duration never reaches the division.
        double ratio = cycleEnds || duration_ <= 0.0 ? 1.0 : std::clamp(currentTime_ / duration_, 0.0, 1.0);
        // cycle_ counts from 0, so odd numbers are the second, fourth and so on. At ratio 0.25
        // such a cycle feeds 0.75 to the transition, retracing the same curve.
        bool backwards = reverse_ && cycle_ % 2 == 1;
        double eased = transition_(backwards ? 1.0 - ratio : ratio);
        for (auto& channel : channels_) channel.set(channel.start + (channel.end - channel.start) * eased);
        if (onUpdate_) onUpdate_();
        if (!cycleEnds || finished_) return;

        if (repeatCount_ == 1) {
            // Set before the callback, so that isFinished is already true inside onComplete.
            finished_ = true;
            if (onComplete_) onComplete_();
            return;
        }
        // A count of 0 is left alone, which is what makes it endless.
        if (repeatCount_ > 1) --repeatCount_;
        ++cycle_;
        // The pause between cycles is negative time, like the delay: with a repeat delay of 0.5
        // and 0.2 seconds left over, the next pass brings the clock to -0.3 and returns.
        currentTime_ = -repeatDelay_;
        if (onRepeat_) onRepeat_();
        // A cycle that takes no time would repeat for ever within one step.
        if (duration_ + repeatDelay_ <= kTimeSlack) return;
        seconds = rest > kTimeSlack ? rest : 0.0;
    }
}

}  // namespace plat
