#pragma once
#include <deque>

namespace plat {

// The vertical scroll position of a list and how it moves: dragged by a finger, gliding on after
// the finger lets go (slowing down exponentially, so the glide ends at the same place whatever the
// frame steps), stepped by the mouse wheel, or eased to a target. The position always stays within
// [0, maximum]; a glide that reaches either end stops there.
class ScrollPhysics {
public:
    // How far a finger must move before a touch becomes a drag, in stage units.
    static constexpr double kDragThreshold = 8;
    // Velocity left after one second of glide, as a fraction.
    static constexpr double kGlideRetainedPerSecond = 0.135;

    double position() const { return position_; }
    double maximum() const { return maximum_; }
    // Clamps the position into the new range.
    void setMaximum(double maximum);
    // Moves at once, ending any movement.
    void jumpTo(double position);

    // A finger went down at y (stage units) at time t (seconds); stops any movement.
    void touchBegan(double y, double t);
    // Answers true once the touch has become a drag.
    bool touchMoved(double y, double t);
    // Starts the glide when the finger was moving as it let go.
    void touchEnded(double y, double t);
    bool isDragging() const { return dragging_; }

    void wheel(double distance);
    // Eases from the current position to target over duration seconds (0: at once).
    void animateTo(double target, double duration);
    // The target of an ease in progress moves (the rows above it were measured meanwhile).
    void retarget(double target);
    bool isAnimating() const { return animating_; }
    bool isGliding() const { return velocity_ != 0; }
    bool isMoving() const { return dragging_ || animating_ || isGliding(); }
    // Ends a glide or an ease where it would have come to rest.
    void finish();

    void advanceTime(double seconds);

private:
    struct Sample {
        double y, t;
    };
    double clamp(double position) const;
    void stop();

    double position_ = 0, maximum_ = 0;
    double velocity_ = 0;  // units per second, while gliding
    bool touching_ = false, dragging_ = false;
    double yTouchStart_ = 0, positionTouchStart_ = 0;
    std::deque<Sample> samples_;
    bool animating_ = false;
    double animFrom_ = 0, animTo_ = 0, animDuration_ = 0, animElapsed_ = 0;
};

}  // namespace plat
