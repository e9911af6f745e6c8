#pragma once
#include <chrono>

namespace plat {

// The one source of elapsed time for the frame loop, tweens and delayed calls.
// The game runs on RealClock; tests and the headless driver run on VirtualClock and move time by hand,
// so every timed behaviour is reproducible to the frame.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary origin fixed when the clock was made; never goes backwards.
    virtual double now() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    double now() const override;

private:
    std::chrono::steady_clock::time_point origin_;
};

class VirtualClock final : public Clock {
public:
    double now() const override { return now_; }
    // Negative steps are ignored: time on this clock only moves forward.
    void advance(double seconds);

private:
    double now_ = 0.0;
};

}  // namespace plat
