/*
 * Keeps two separate Mersenne Twister engines, one behind each class, both seeded from the device
 * on first use. unit consumes one draw of next, so mixing the two calls advances a single
 * sequence.
 */
#include "platform/core/RandomSource.h"

#include <random>

namespace plat {

namespace {

std::mt19937_64 seededFromDevice() {
    std::random_device device;
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined.
    return std::mt19937_64{(static_cast<std::uint64_t>(device()) << 32) ^ device()};
}

std::mt19937_64& engine() {
    static std::mt19937_64 engine = seededFromDevice();
    return engine;
}

std::mt19937_64& engineCosmetic() {
    static std::mt19937_64 engine = seededFromDevice();
    return engine;
}

// The top 53 bits make every double of [0, 1) equally spaced and never 1, on any standard library.
double unitOf(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1p-53; }

}  // namespace

void RandomSource::seed(std::uint64_t value) { engine().seed(value); }

std::uint64_t RandomSource::next() { return engine()(); }

double RandomSource::unit() { return unitOf(next()); }

void CosmeticRandom::seed(std::uint64_t value) { engineCosmetic().seed(value); }

std::uint64_t CosmeticRandom::next() { return engineCosmetic()(); }

double CosmeticRandom::unit() { return unitOf(next()); }

}  // namespace plat
