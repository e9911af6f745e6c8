#include "helpers/Rndm.h"

#include <cmath>

namespace {

// JavaScript-style ToUint32 / ToInt32: the whole part, wrapped modulo 2^32; NaN and infinities give 0.
std::uint32_t wrap32(double v) {
    if (!std::isfinite(v)) return 0;
    double m = std::fmod(std::trunc(v), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

// SplitMix64: tiny, fast, and every output bit evenly spread, so each byte of a table value is
// uniform over 0 to 255. The same seed gives the same table on every machine.
std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Rndm& Rndm::shared() {
    static Rndm stream;
    return stream;
}

void Rndm::setSeed(double seed) {
    std::uint32_t next = wrap32(seed);
    if (next == _seed) return;
    _seed = next;
    _seedInvalid = true;
    _pointer = 0;
}

void Rndm::fill() {
    _table.resize(cvalue);
    std::uint64_t state = _seed;
    for (std::uint32_t i = 0; i < cvalue; i += 2) {
        std::uint64_t bits = splitMix(state);
        _table[i] = static_cast<std::uint32_t>(bits);
        _table[i + 1] = static_cast<std::uint32_t>(bits >> 32);
    }
    _seedInvalid = false;
}

double Rndm::random() {
    if (_seedInvalid) fill();
    _pointer = (_pointer + 1) % cvalue;
    double v = _table[_pointer];
    return (v * 0.999999999999998 + 1e-15) / 4294967295.0;
}

std::int32_t Rndm::integer(double min, double max) {
    return static_cast<std::int32_t>(wrap32(std::floor(floating(min, max))));
}
