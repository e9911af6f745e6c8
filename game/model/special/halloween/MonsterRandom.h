#pragma once
#include <cstdint>
#include <random>

// The fight's chances (the rare-resource roll): a stream of its own, seeded by its owner, so a fight
// replayed from the same seed rolls the same and no other draw of the game moves it.
class MonsterRandom {
public:
    explicit MonsterRandom(std::uint64_t seed) : _engine(seed) {}

    // From 0 up to, not including, 1; the same on every platform for the same seed.
    double unit() { return static_cast<double>(_engine() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 _engine;
};
