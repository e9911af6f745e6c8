/*
 * Measures elapsed seconds as doubles, either from a steady clock's reading at construction or
 * from steps added by hand.
 */
#include "platform/core/Clock.h"

namespace plat {

RealClock::RealClock() : origin_(std::chrono::steady_clock::now()) {}

double RealClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

void VirtualClock::advance(double seconds) {
    if (seconds > 0.0) now_ += seconds;
}

}  // namespace plat
