#include "platform/core/RandomSource.h"

#include <random>

namespace plat {

namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 engine{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    return engine;
}

}  // namespace

void RandomSource::seed(std::uint64_t value) { engine().seed(value); }

std::uint64_t RandomSource::next() { return engine()(); }

// The top 53 bits make every double of [0, 1) equally spaced and never 1, on any standard library.
double RandomSource::unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }

}  // namespace plat
