#pragma once
#include <deque>
#include <memory>
#include <string>

#include "data/building/KfunctionClickAction.h"

// The casino's tap: each tap of a casino scene costs one casino stamina and some coin for a much
// raised chance of click loot (more with the Loaded Dice), floating the coin paid and the loot
// found. Paid taps without loot add their loot factor to a run shared by every casino; a run of
// cMissDice or more that leaves at most one stamina grants the Loaded Dice. Three tiers, and their
// new-game-plus copies, that take part in the division of values.
class KfunctionClickActionCasino : public KfunctionClickAction {
public:
    static constexpr double cMissDice = 300;
    // The loot factors of the paid taps without loot since the last find; not saved.
    static inline double cMiss = 0;

    KfunctionClickActionCasino(double dcoin, double multiplierLoot);

    // Every action in order of creation: Basic, Normal, Advanced, then the copies.
    static std::deque<KfunctionClickActionCasino>& rg();
    static KfunctionClickActionCasino& Basic() { return rg()[0]; }
    static KfunctionClickActionCasino& Normal() { return rg()[1]; }
    static KfunctionClickActionCasino& Advanced() { return rg()[2]; }
    static void divideValues(double num);
    double dcoin() const { return _dcoin; }
    double multiplierLoot() const { return _multiplierLoot; }
    std::string stdesc() const override { return _stdesc; }
    // A new tier in the list: the coin times 2600 per round, the loot factor 60.1, 60.2 or 60.3 in
    // the first round by tier and 0.3 more each round after.
    std::shared_ptr<KfunctionClickAction> makeClickActionPlus(int iPlus) const override;

private:
    void tap();

    double _dcoin;
    double _multiplierLoot;
    std::string _stdesc;
};
