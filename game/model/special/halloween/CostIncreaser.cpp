/*
 * Records an upgrade's first cost as its base amount and leaves costs unchanged on a purchase.
 */
#include "special/halloween/CostIncreaser.h"

#include "data/building/AttrCRes.h"

void CostIncreaser::init(const UpgradeCosts& costs) {
    if (!costs.empty()) _cResBase = costs.front()->value();
}

void CostIncreaser::trigger(UpgradeCosts& /*costs*/, int /*level*/) {}
