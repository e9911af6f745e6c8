/*
 * Multiplies every cost in the list, in place, by the factor, whatever the level.
 */
#include "special/halloween/CostIncreaserMult.h"

#include "data/building/AttrCRes.h"

void CostIncreaserMult::trigger(UpgradeCosts& costs, int /*level*/) {
    for (const auto& cost : costs) cost->setValue(cost->value() * factor());
}
