/*
 * Describes a power stone and starts it, handing the running stone to Player, which also answers
 * whether one is already active.
 */
#include "data/stones/KstonePower.h"

#include <cmath>

#include "app/LangH.h"
#include "data/Player.h"
#include "helpers/MathH.h"
#include "helpers/PlayerNotices.h"

KstonePower::KstonePower(std::string name, std::string key, std::string ksound, int iasset, int ratioGem,
                         int multiplierIn, double minutesIn)
    : Kstone(std::move(name), std::move(key), std::move(ksound), iasset, ratioGem), multiplier(multiplierIn),
      minutes(minutesIn) {}

std::string KstonePower::getDesc() const {
    // Durations under a minute are shown in seconds: 0.5 becomes 30 seconds, while 1 stays 1
    // minute.
    const std::string duration =
        minutes < 1 ? std::to_string(MathH::toInteger<int>(std::round(minutes * 60))) + " " + LS("time.seconds")
                    : std::to_string(MathH::toInteger<int>(minutes)) + " " + LS("time.minutes");
    return LS("kstone.power.desc", multiplier, duration);
}

void KstonePower::trigger() {
    Player& player = Player::inst();
    // Checked before useOne, since after it the stone would already be gone.
    if (player.fHasPowerStone()) {
        PlayerNotices::get().message(LS("kstone.power.running"));
        return;
    }
    if (useOne()) player.setKstonePower(*this);
}
