/*
 * Raises every cost in the list, in place, by one fixed amount, whatever the level.
 */
#include "special/halloween/CostIncreaserAdd.h"

#include "data/building/AttrCRes.h"

void CostIncreaserAdd::trigger(UpgradeCosts& costs, int /*level*/) {
    for (const auto& cost : costs) cost->setValue(cost->value() + _amount);
}
