/*
 * Declares a benefit whose one number is both granted and shown.
 */
#pragma once
#include "data/building/AttrB.h"

// Points on every total-score leaderboard.
class AttrBLeaderBonus : public AttrB {
public:
    explicit AttrBLeaderBonus(double bonusIn = 0) : bonus(bonusIn) {}

    double bonus;

    void trigger() override;
    std::string getStDescriptor() const override;
    // Sharing works because this class leaves divideNGPSold doing nothing.
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }
};
