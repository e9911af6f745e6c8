#include "special/halloween/MonsterOfflineRolls.h"

#include <algorithm>
#include <cmath>

#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterRandom.h"

namespace monster_offline {

namespace {

// Each batch's chance of no success at all, e^-kLogFloor at the least, stays far above the
// smallest double, so the walk along the distribution starts from a number.
constexpr double kLogFloor = 500;

// One binomial draw by inversion: the first k whose cumulative chance passes the uniform draw.
double drawBatch(MonsterRandom& random, double cTrial, double p) {
    const double ratio = p / (1 - p);
    double chance = std::exp(cTrial * std::log1p(-p));
    double cumulative = chance;
    const double u = random.unit();
    double k = 0;
    // Rounding may leave the sum a hair below 1; the tail past the last chance above 0 is empty.
    while (u >= cumulative && k < cTrial && chance > 0) {
        chance *= (cTrial - k) / (k + 1) * ratio;
        cumulative += chance;
        ++k;
    }
    return k;
}

}  // namespace

double chanceRare(double oneinRareRes) {
    // A draw u finds it when u x N lands within half of the hit number, and u stays below 1.
    const double below = Kmonster::rareRollHit - 0.5;
    const double above = std::min(Kmonster::rareRollHit + 0.5, oneinRareRes);
    if (!(oneinRareRes > 0) || !(above > below)) return 0;
    return (above - below) / oneinRareRes;
}

double drawBinomial(MonsterRandom& random, double cTrial, double p) {
    cTrial = std::floor(cTrial);
    if (!(cTrial > 0) || !(p > 0)) return 0;
    if (p >= 1) return cTrial;
    const double cBatch = std::max(1.0, std::floor(kLogFloor / -std::log1p(-p)));
    double cFound = 0;
    for (double left = cTrial; left > 0; left -= cBatch) cFound += drawBatch(random, std::min(left, cBatch), p);
    return cFound;
}

}  // namespace monster_offline
