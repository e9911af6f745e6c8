#pragma once
#include "special/halloween/CostIncreaser.h"

// Every cost grows by the same amount at each purchase.
class CostIncreaserAdd : public CostIncreaser {
public:
    explicit CostIncreaserAdd(double amount = 0) : _amount(amount) {}

    void trigger(UpgradeCosts& costs, int level) override;

private:
    double _amount;
};
