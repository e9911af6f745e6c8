#pragma once
#include <deque>
#include <string>

#include "data/building/KfunctionClickAction.h"

// The casino's tap: each tap of a casino scene costs one casino stamina and some coin for a much
// raised chance of click loot, floating the coin paid and the loot found. Three tiers that take
// part in the division of values.
class KfunctionClickActionCasino : public KfunctionClickAction {
public:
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

private:
    void tap();

    double _dcoin;
    double _multiplierLoot;
    std::string _stdesc;
};
