/*
 * Converts experience to a level and back; from level 2 up the two formulas are inverses, so 1000
 * experience and level 2 match.
 */
#include "special/halloween/ClickHelperHalloween.h"

#include <algorithm>
#include <cmath>

double ClickHelperHalloween::levelOf(double experience) {
    // Written as a negated comparison so that NaN also gives level 0.
    if (!(experience >= expFirstLevel)) return 0;
    // From 200 to below 400 the logarithm is negative, and the clamp to 0 keeps the result at
    // level 1.
    return std::floor(std::max(std::log((experience + expFirstLevel) / expBase) / std::log(exponent), 0.0)) + 1;
}

double ClickHelperHalloween::getExpForLevel(int level) {
    if (level <= 0) return 0;
    if (level == 1) return expFirstLevel;
    return expBase * std::pow(exponent, level - 1) - expFirstLevel;
}
