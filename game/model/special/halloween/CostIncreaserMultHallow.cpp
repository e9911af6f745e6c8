/*
 * Grows an upgrade's costs at a purchase and then appends the monsters' resources that join the
 * price at that level. Growth depends on a cost's index in the list, so the order of joining must
 * be kept.
 */
#include "special/halloween/CostIncreaserMultHallow.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "data/building/AttrCRes.h"
#include "special/halloween/CostIncreaserLadder.h"

CostIncreaserMultHallow::CostIncreaserMultHallow(const CostIncreaserLadder& ladder, double factor,
                                                 std::optional<int> levelStep)
    : CostIncreaserMult(factor), _ladder(ladder), _levelStep(std::max(1, levelStep.value_or(levelStepFor(factor)))) {}

int CostIncreaserMultHallow::levelStepFor(double factor) {
    if (factor < 3) return 8;
    if (factor < 4) return 6;
    return 3;
}

void CostIncreaserMultHallow::trigger(UpgradeCosts& costs, int level) {
    // Each later cost switches to doubling (levelStep - 3) purchases after the one before it.
    for (std::size_t i = 0; i < costs.size(); ++i) {
        // With a level step of 6, cost 0 doubles from level 20, cost 1 from 23 and cost 2 from 26.
        const bool fFactor = level - static_cast<int>(i) * (_levelStep - 3) < levelDoubling;
        costs[i]->setValue(costs[i]->value() * (fFactor ? factor() : 2));
    }
    if (costs.empty()) return;
    // The joining costs come after the growth, so they first grow at the next purchase.
    const Kresource& kresourceFirst = costs.front()->kresource;
    if (level == 0) {
        if (Kresource* kresource = _ladder.getKresourcePrev(kresourceFirst, 0))
            costs.push_back(std::make_shared<AttrCRes>(*kresource, cResBase()));
    }
    const int step = level / _levelStep;
    if (step > 0 && level % _levelStep == 0) {
        // With a level step of 6, level 12 gives step 2: the second monster up joins at base *
        // factor^11.
        if (Kresource* kresource = _ladder.getKresourceNext(kresourceFirst, step))
            costs.push_back(std::make_shared<AttrCRes>(*kresource, cResBase() * std::pow(factor(), level - (step - 1))));
    }
}
