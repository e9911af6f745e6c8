#pragma once
#include "special/halloween/CostIncreaser.h"

// Every cost is multiplied by the same factor at each purchase.
class CostIncreaserMult : public CostIncreaser {
public:
    explicit CostIncreaserMult(double factor = 3) : _factor(factor) {}

    void trigger(UpgradeCosts& costs, int level) override;
    double factor() const { return _factor; }

private:
    double _factor;
};
