#pragma once
#include "special/ClickHelperSpecial.h"

// The Halloween event's click rules: its Experience makes its level on a doubling curve, the
// first level at 200, each later one twice as far from 600 below it as the last.
class ClickHelperHalloween : public ClickHelperSpecial {
public:
    static constexpr double expFirstLevel = 200;
    static constexpr double expBase = 600;
    static constexpr double exponent = 2;

    using ClickHelperSpecial::ClickHelperSpecial;

    // The level the experience reaches: 0 below 200, else floor(log2((xp + 200) / 600)) + 1.
    static double levelOf(double experience);
    double getExpForLevel(int level) override;

protected:
    double getLevelInternal(double experience) const override { return levelOf(experience); }
};
