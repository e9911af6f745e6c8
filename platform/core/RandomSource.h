#pragma once
#include <cstdint>

namespace plat {

// The one source of incidental variety (cloud drift, sound starts, particle spread, shuffles), so
// that a run can be replayed: seeded from the device on first use, or with a fixed number by tests.
// Main thread only, like the display tree that draws on it.
class RandomSource {
public:
    // Restarts the sequence; the same seed gives the same draws.
    static void seed(std::uint64_t value);
    static std::uint64_t next();
    // From 0 up to, not including, 1.
    static double unit();
};

}  // namespace plat
