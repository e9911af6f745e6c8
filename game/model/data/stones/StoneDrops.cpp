/*
 * Applies the Sheep and City stones. Both functions test the target first and take the stone last,
 * so a refusal costs nothing and the effect follows a successful payment.
 */
#include "data/stones/StoneDrops.h"

#include "app/LangH.h"
#include "data/KresourceConfined.h"
#include "data/Player.h"
#include "data/city/City.h"
#include "data/city/CityDeal.h"
#include "data/stones/Kstone.h"
#include "helpers/SaveHelper.h"

CommandResult<> StoneDrops::sheep() {
    KresourceConfined& wool = KresourceConfined::Wool;
    // A full pool is refused, as the stone would be spent for no gain.
    if (wool.getValueCanHarvest() >= wool.getValueCanHarvestTotal()) return CommandResult<>::refused(LS("stone.refused.flock_full"));
    if (!Player::inst().removeStone(KstoneOther::Sheep, 1)) return CommandResult<>::refused(Kstone::stNotHeld);
    wool.regenerateResourceFull();
    return CommandResult<>::done();
}

// The limit itself is open: a city at exactly 1000 accepts the stone, one at 999 does not.
bool StoneDrops::fCityLocked(const City& city) { return city.metersAway() < metersCityStoneMin; }

CommandResult<> StoneDrops::city(City& city) {
    if (fCityLocked(city)) return CommandResult<>::refused(stCityLocked);
    if (!Player::inst().removeStone(KstoneOther::City, 1)) return CommandResult<>::refused(Kstone::stNotHeld);
    city.addCityDeal(CityDeal::getRandom(city, true));
    city.changeSellValues();
    // Saved after both changes, so the spent stone and the new prices are stored together.
    SaveHelper::save(true);
    return CommandResult<>::done();
}
