/*
 * Turns timed finger positions, wheel steps and eases into one scroll position kept in range. A
 * touch runs through touchBegan, touchMoved and touchEnded; the last leaves a velocity that
 * advanceTime uses up frame by frame. Starting a touch, a jump, a wheel step or an ease first
 * stops the glide or ease under way.
 */
#include "platform/ui/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Transitions.h"

namespace plat {

namespace {
// The finger's speed is read over its last tenth of a second: older movement no longer counts.
constexpr double kSampleWindow = 0.1;
// Slower than this, a glide is over.
constexpr double kMinimumVelocity = 5;
// The rate k for which e^(-k) is the retained fraction, about 2 per second. A glide let go at
// speed v covers v / k in all, so 1000 units per second carries about 500 units.
const double kDecay = -std::log(ScrollPhysics::kGlideRetainedPerSecond);
}  // namespace

double ScrollPhysics::clamp(double position) const { return std::clamp(position, 0.0, maximum_); }

// Leaves touching_ and dragging_ alone, so touchBegan sets them itself.
void ScrollPhysics::stop() {
    velocity_ = 0;
    animating_ = false;
}

void ScrollPhysics::setMaximum(double maximum) {
    maximum_ = std::max(0.0, maximum);
    position_ = clamp(position_);
    if (animating_) animTo_ = clamp(animTo_);
}

void ScrollPhysics::jumpTo(double position) {
    stop();
    position_ = clamp(position);
}

void ScrollPhysics::touchBegan(double y, double t) {
    stop();
    touching_ = true;
    dragging_ = false;
    yTouchStart_ = y;
    positionTouchStart_ = position_;
    samples_.assign(1, Sample{y, t});
}

bool ScrollPhysics::touchMoved(double y, double t) {
    if (!touching_) return false;
    if (!dragging_ && std::abs(y - yTouchStart_) < kDragThreshold) return false;
    if (!dragging_) {
        // The rows follow the finger from the threshold on, so they do not jump by it.
        dragging_ = true;
        yTouchStart_ += y > yTouchStart_ ? kDragThreshold : -kDragThreshold;
    }
    // The position grows as the finger moves up. From a start at 100, a finger at 90 shifts the
    // start to 92 and the position rises by 2, not 10.
    position_ = clamp(positionTouchStart_ - (y - yTouchStart_));
    samples_.push_back(Sample{y, t});
    while (samples_.size() > 2 && t - samples_.front().t > kSampleWindow) samples_.pop_front();
    return true;
}

void ScrollPhysics::touchEnded(double y, double t) {
    if (!touching_) return;
    touchMoved(y, t);
    touching_ = false;
    if (!dragging_) return;
    dragging_ = false;
    while (samples_.size() > 1 && t - samples_.front().t > kSampleWindow) samples_.pop_front();
    const Sample& first = samples_.front();
    const double dt = t - first.t;
    // A finger that rested longer than the window leaves only the sample of its lifting, so dt is
    // 0 and no glide starts. Moving 30 units up in 0.05 s gives 600.
    velocity_ = dt > 0 ? -(y - first.y) / dt : 0.0;
    if (std::abs(velocity_) < kMinimumVelocity) velocity_ = 0;
}

void ScrollPhysics::wheel(double distance) {
    stop();
    position_ = clamp(position_ + distance);
}

void ScrollPhysics::animateTo(double target, double duration) {
    stop();
    if (duration <= 0) {
        position_ = clamp(target);
        return;
    }
    animating_ = true;
    animFrom_ = position_;
    animTo_ = clamp(target);
    animDuration_ = duration;
    animElapsed_ = 0;
}

void ScrollPhysics::retarget(double target) {
    if (animating_) animTo_ = clamp(target);
}

void ScrollPhysics::finish() {
    if (animating_) position_ = animTo_;
    // What remains of the glide is v / k, the limit of the step in advanceTime for endless time.
    if (isGliding()) position_ = clamp(position_ + velocity_ / kDecay);
    stop();
}

void ScrollPhysics::advanceTime(double seconds) {
    if (seconds <= 0) return;
    if (animating_) {
        animElapsed_ += seconds;
        const double progress = std::min(1.0, animElapsed_ / animDuration_);
        position_ = clamp(animFrom_ + (animTo_ - animFrom_) * transitions::easeOut(progress));
        if (progress >= 1.0) animating_ = false;
        return;
    }
    if (!isGliding()) return;
    // Exact for any step: v(t) = v0 e^(-kt), so the glide moves v0 (1 - e^(-k dt)) / k.
    const double retained = std::exp(-kDecay * seconds);
    const double next = position_ + velocity_ * (1 - retained) / kDecay;
    velocity_ *= retained;
    position_ = clamp(next);
    // A position that differs from next was cut off at an end of the range, so the glide stops
    // there.
    if (position_ != next || std::abs(velocity_) < kMinimumVelocity) velocity_ = 0;
}

}  // namespace plat
