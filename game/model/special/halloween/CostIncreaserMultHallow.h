#pragma once
#include <optional>

#include "special/halloween/CostIncreaserMult.h"

class CostIncreaserLadder;

// The Halloween rule: costs multiply by the factor until their 20th purchase, then double; and
// the ladder's neighbours join the price, the monster before at the first purchase and one
// monster further up every level step.
class CostIncreaserMultHallow : public CostIncreaserMult {
public:
    // Without a level step the factor chooses one: 8 below 3, 6 below 4, else 3.
    explicit CostIncreaserMultHallow(const CostIncreaserLadder& ladder, double factor = 3,
                                     std::optional<int> levelStep = std::nullopt);

    void trigger(UpgradeCosts& costs, int level) override;
    int levelStep() const { return _levelStep; }

    // The purchase level from which a cost stops growing by the factor and only doubles.
    static constexpr int levelDoubling = 20;

private:
    static int levelStepFor(double factor);

    const CostIncreaserLadder& _ladder;
    int _levelStep;
};
