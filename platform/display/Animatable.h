#pragma once

namespace plat {

// Anything the frame loop moves forward in time.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // A finished animatable is dropped by its juggler.
    virtual bool isFinished() const { return false; }
};

// Two instants closer than this count as equal. Frame steps such as 0.1 s do not add up exactly in
// binary; without the slack, ten steps of 0.1 s would fall short of a 1 s delay.
inline constexpr double kTimeSlack = 1e-9;

}  // namespace plat
