#pragma once
#include <cstdint>

namespace plat {

// The app's own incidental draws (a fresh seed, a shuffle): seeded from the device on first use,
// or with a fixed number by tests and replays. Main thread only, like the display tree.
class RandomSource {
public:
    // Restarts the sequence; the same seed gives the same draws.
    static void seed(std::uint64_t value);
    static std::uint64_t next();
    // From 0 up to, not including, 1.
    static double unit();
};

// What is only shown (cloud drift, sound starts, particle spread, a picture's jitter): a stream of
// its own, so that however many frames and arriving pictures draw on it, RandomSource's draws stay
// where its seed and the player's actions put them.
class CosmeticRandom {
public:
    static void seed(std::uint64_t value);
    static std::uint64_t next();
    static double unit();
};

}  // namespace plat
