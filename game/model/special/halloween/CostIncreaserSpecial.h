#pragma once
#include "special/halloween/CostIncreaserAdd.h"

// Every cost grows by one at each purchase, so a cost that starts at 0 or below joins the price
// only after enough purchases: one starting at -2 is free three times and costs 1 at the fourth.
class CostIncreaserSpecial : public CostIncreaserAdd {
public:
    CostIncreaserSpecial() : CostIncreaserAdd(1) {}
};
