#pragma once
#include "special/halloween/UpgradeItemMonster.h"

class Kmonster;

// "Shield Break": each level cuts the monster's armor by the factor. Listed while the monster's
// own armor is above 1, maxed once the armor a tap must beat is 1 or less. It is the monster's
// own upgrade, bound to it when the monster takes it.
class UpgradeItemShieldBreak : public UpgradeItemMonster {
public:
    explicit UpgradeItemShieldBreak(Kmonster& kmonster, double factor = 0.5, double costStart = 100'000,
                                    double factorCost = 2);

    bool fShow() const override;

private:
    Kmonster& _kmonster;
};
