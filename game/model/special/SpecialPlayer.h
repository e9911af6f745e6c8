#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "data/daily/LevelBonus.h"

// A running event's player state, as far as the base game's workers and benefits use it.
class SpecialPlayer {
public:
    // The event's factor on its workers' output.
    double percentWorkBoost = 1;
    // Rewarded ads still allowed today in the event.
    double cAdsCanWatch = 2;
    // The event's own pending level rewards, kept apart from the base game's.
    std::vector<std::unique_ptr<LevelBonus>> rglevelbonus;

    // The event's building click multiplier, without stones; setting it announces nothing.
    double multiplierBuildingTrue() const { return _multiplierBuilding; }
    void setMultiplierBuilding(double value) { _multiplierBuilding = value; }

    // False when the event no longer holds it. The event's badge comes with the event framework,
    // so there is no count to lower yet.
    bool removeLevelBonus(const LevelBonus& levelbonus) {
        const auto it = std::find_if(rglevelbonus.begin(), rglevelbonus.end(),
                                     [&levelbonus](const auto& held) { return held.get() == &levelbonus; });
        if (it == rglevelbonus.end()) return false;
        rglevelbonus.erase(it);
        return true;
    }

private:
    double _multiplierBuilding = 1;
};
