/*
 * Raises a general stat by a share of its value at the time of the call.
 */
#include "data/building/AttrBKGenStatMultiply.h"

#include <cmath>

#include "data/Kfont.h"
#include "data/KgenStat.h"
#include "helpers/MathH.h"
#include "helpers/NumberText.h"

void AttrBKGenStatMultiply::trigger() { kgenstat.addValueTotal(getValueAdded()); }

// Rounded up, so a stat of 10 at 0.25 gains 3.
double AttrBKGenStatMultiply::getValueAdded() const { return std::ceil(kgenstat.getValue() * percent); }

std::string AttrBKGenStatMultiply::getStDescriptor() const {
    // Above 1 the stat ends at (percent + 1) times its value, which reads better than a percent.
    if (percent > 1) return toStNumber(percent + 1) + "x More " + kgenstat.nameDisplay();
    // Rounds halves up: 0.125 is shown as 13%. Exactly 1 still comes here and reads as +100%.
    const long long percentShown = MathH::toInteger<long long>(std::floor(percent * 100 + 0.5));
    return "+" + std::to_string(percentShown) + "% More " + kgenstat.nameDisplay() + "!\n(" +
           Kfont::formatInteger(getValueAdded()) + " more)";
}
