#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

// The seeded stream behind offers that must come out the same whenever they are rebuilt from a
// save (level bonuses, daily quest, city deals, casino, research): the sequence depends only on
// the seed. Everyone draws from the one shared stream, so a caller that needs a stable result
// resets, seeds and draws in one uninterrupted step.
class Rndm {
public:
    static constexpr std::uint32_t cvalue = 200000;

    static Rndm& shared();

    std::uint32_t seed() const { return _seed; }
    // A real is cut to a whole number and wrapped to 32 bits. A new seed restarts the sequence;
    // the current seed again leaves it where it is.
    void setSeed(double seed);
    std::uint32_t pointer() const { return _pointer; }
    void setPointer(std::uint32_t pointer) { _pointer = pointer; }
    void reset() { _pointer = 0; }

    // Greater than 0 and less than 1.
    double random();
    // From min up to, not including, max; with one bound, from 0 to that bound.
    double floating(double max) { return floating(0, max); }
    double floating(double min, double max) { return random() * (max - min) + min; }
    std::int32_t integer(double max) { return integer(0, max); }
    std::int32_t integer(double min, double max);
    double number(double min, double max) { return std::floor(floating(min, max)); }
    bool boolean(double chance = 0.5) { return random() < chance; }
    int sign(double chance = 0.5) { return random() < chance ? 1 : -1; }
    int bit(double chance = 0.5) { return random() < chance ? 1 : 0; }

private:
    void fill();

    std::uint32_t _seed = 0;
    std::uint32_t _pointer = 0;
    bool _seedInvalid = true;
    std::vector<std::uint32_t> _table;
};
