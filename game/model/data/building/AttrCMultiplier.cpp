/*
 * Lowers the player's multipliers when a level with this cost is finished, and words that loss for
 * display.
 */
#include "data/building/AttrCMultiplier.h"

#include <cmath>

#include "data/Player.h"
#include "helpers/MathH.h"

void AttrCMultiplier::trigger() {
    Player& player = Player::inst();
    // From the true multipliers, so a running power stone is not frozen into them.
    player.setMultiplierBuilding(std::ceil(player.multiplierBuildingTrue() * percent));
    // Rounded up to a whole number: 25 * 0.9 = 22.5 becomes 23.
    player.setMultiplierRefining(std::ceil(player.multiplierRefiningTrue() * percent));
    player.setMultiplierMining(std::ceil(player.multiplierMiningTrue() * percent));
    // Subtracted rather than scaled, and not rounded: with percent 0.9, 2 becomes 1.9.
    player.setMultiplierXP(player.multiplierXP() - (1 - percent));
}

std::string AttrCMultiplier::getStringPercent() const {
    // Rounded first, since 1 - 0.9 falls just short of 0.1 in a double and cutting off the
    // fraction would give 9.
    const long long percentCut = MathH::toInteger<long long>(std::round((1 - percent) * 100));
    return "-0.1 XP Per Click\n-" + std::to_string(percentCut) + "% to All Multipliers";
}
