#pragma once
#include <functional>
#include <string>

#include "special/halloween/UpgradeItemMonster.h"

class CostIncreaserLadder;
class SpecialPlayer;

// A training of the player's click power ("Self Training"): each level multiplies the event
// player's click-power base by the factor, rounded up. Its costs grow by the Halloween rule with
// factor 3 and a further cost every 5 levels.
class UpgradeItemClickHalloween : public UpgradeItemMonster {
public:
    UpgradeItemClickHalloween(std::string name, double factor, std::function<SpecialPlayer*()> functionSpecialPlayer,
                              UpgradeCosts costs, const CostIncreaserLadder& ladder);

    static constexpr int levelStep = 5;
};
