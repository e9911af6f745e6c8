#include "data/daily/LevelBonus.h"

#include <cstdint>

#include "helpers/MathH.h"
#include "helpers/TimeHelper.h"

namespace {

// value^power modulo 2^32, in whole numbers: a date squared as a double is a multiple of 2^29
// or more, so its low 32 bits would leave only a handful of seeds.
double powModulo32(double value, int power) {
    const auto base = static_cast<std::uint32_t>(MathH::toInteger<std::int64_t>(value));
    std::uint32_t result = 1;
    for (int i = 0; i < power; ++i) result *= base;
    return result;
}

}  // namespace

void LevelBonus::generateSeed() {
    if (fNonLevelBonus())
        seed = powModulo32(TimeHelper::getDateNow().value_or(0), 2);
    else
        seed = powModulo32(level, 3);
}
