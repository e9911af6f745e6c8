/*
 * Prices and settles the Earth Day trade. The caller passes the shown price back to trade, which
 * tests the offer again but does not work out the price anew.
 */
#include "data/artifacts/EarthDayTrade.h"

#include <algorithm>
#include <cmath>

#include "app/Ktimespecial.h"
#include "app/LangH.h"
#include "data/KresourceSupply.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "helpers/SaveHelper.h"

namespace EarthDayTrade {

bool fOffered() { return Ktimespecial::fHas(Ktimespecial::EarthDay) && !KartifactPower::Earth.fCollected(); }

double price() {
    const Player& player = Player::inst();
    const double byLevel = std::pow(50'000.0, player.iNewGamePlus() + 1 - player.cDivisor());
    // With level 0, no divisions and a mining multiplier of 20, the candidates are 50,000 and
    // 10,000, so 10,000 is asked if the Lumber cap is no lower.
    return std::min({KresourceSupply::Lumber.valueMaxSupply(), byLevel, player.multiplierMining() * 500});
}

CommandResult<> trade(double price) {
    if (!fOffered()) return CommandResult<>::refused(LS("earth_day.refused.not_offered"));
    // Written as a negation so that NaN is refused along with negative prices. The subtraction
    // comes last because it takes the Lumber.
    if (!(price >= 0) || !KresourceSupply::Lumber.subtractValueFull(price)) return CommandResult<>::refused(stTooLittle);
    // Collecting can write the save itself, so the Lumber must already be gone by now.
    KartifactPower::Earth.setCollected();
    NotMan::Game.reset();
    // The Lumber paid and the artifact in one save, on disk before the player sees the artifact.
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<>::done();
}

}  // namespace EarthDayTrade
