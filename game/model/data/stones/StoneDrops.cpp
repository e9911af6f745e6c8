#include "data/stones/StoneDrops.h"

#include "data/KresourceConfined.h"
#include "data/Player.h"
#include "data/city/City.h"
#include "data/city/CityDeal.h"
#include "data/stones/Kstone.h"
#include "helpers/SaveHelper.h"

bool StoneDrops::sheep() {
    KresourceConfined& wool = KresourceConfined::Wool;
    if (wool.getValueCanHarvest() >= wool.getValueCanHarvestTotal()) return false;
    if (!Player::inst().removeStone(KstoneOther::Sheep, 1)) return false;
    wool.regenerateResourceFull();
    return true;
}

bool StoneDrops::fCityLocked(const City& city) { return city.metersAway() < metersCityStoneMin; }

bool StoneDrops::city(City& city) {
    if (fCityLocked(city) || !Player::inst().removeStone(KstoneOther::City, 1)) return false;
    city.addCityDeal(CityDeal::getRandom(city, true));
    city.changeSellValues();
    SaveHelper::save(true);
    return true;
}
