#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Transitions.h"

namespace plat {

enum class TweenProperty { X, Y, ScaleX, ScaleY, Scale, Rotation, Alpha, PivotX, PivotY, SkewX, SkewY, Width, Height };

// Moves numeric values from where they are when the tween starts (after its delay) to end values
// over `duration` seconds, eased by a transition.
//
// Repeats: repeatCount 1 runs once, n runs n cycles, 0 runs for ever; with reverse on, every second
// cycle runs backwards (yoyo). Time left over at the end of a cycle carries into the next, so timing
// stays exact whatever the frame steps. Callbacks: onStart once, onUpdate after every change,
// onRepeat at each cycle boundary, onComplete once after the last update.
//
// A tween on a display object dies with it: once the target is disposed or destroyed the tween ends
// without calling anything further.
class Tween : public Animatable {
public:
    Tween(const std::shared_ptr<DisplayObject>& target, double duration, Transition transition = transitions::linear);
    // No display target: only custom values (animate with a getter and setter).
    explicit Tween(double duration, Transition transition = transitions::linear);

    Tween& animate(TweenProperty property, double endValue);
    Tween& animate(std::function<double()> getter, std::function<void(double)> setter, double endValue);
    Tween& moveTo(double x, double y);
    Tween& scaleTo(double scale);
    Tween& fadeTo(double alpha);
    Tween& rotateTo(double radians);

    Tween& setDelay(double seconds);
    Tween& setRepeatCount(int count);
    Tween& setRepeatDelay(double seconds);
    Tween& setReverse(bool reverse);
    Tween& setTransition(Transition transition);
    Tween& onStart(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onRepeat(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

    void advanceTime(double seconds) override;
    bool isFinished() const override { return finished_ || targetGone(); }
    // Ends the tween where it is; no further callback runs.
    void cancel() { finished_ = true; }

    // The display object this tween moves (nullptr for a tween without one). Only for comparison.
    const DisplayObject* target() const { return targetKey_; }
    double duration() const { return duration_; }
    // Seconds into the current cycle; negative while waiting for the delay.
    double currentTime() const { return currentTime_; }

private:
    struct Channel {
        std::function<double()> get;
        std::function<void(double)> set;
        double start = 0;
        double end = 0;
    };
    bool targetGone() const;
    void begin();

    std::weak_ptr<DisplayObject> target_;
    const DisplayObject* targetKey_ = nullptr;
    double duration_;
    Transition transition_;
    std::vector<Channel> channels_;
    double currentTime_ = 0;
    double repeatDelay_ = 0;
    int repeatCount_ = 1;
    int cycle_ = 0;
    bool reverse_ = false;
    bool started_ = false;
    bool finished_ = false;
    std::function<void()> onStart_, onUpdate_, onRepeat_, onComplete_;
};

}  // namespace plat
