/*
 * Makes the city or mine that an exploration finds on the first request, and hands out the same
 * one afterwards for as long as the player still has it. The player's lists own the finds and this
 * object keeps plain pointers to them, so the player is asked about a find before it is used
 * again.
 */
#include "data/ship/ExploreData.h"

#include <algorithm>
#include <utility>

#include "app/LangH.h"
#include "data/Player.h"
#include "data/city/City.h"
#include "data/city/CityDeal.h"
#include "data/mine/Mine.h"

ExploreData::ExploreData(double meters, double dtick, std::string stExploreIn, std::optional<SaveObject> map)
    : metersAway(meters), dtickExplore(dtick), mapTreasure(std::move(map)), _stExplore(std::move(stExploreIn)) {}

City& ExploreData::getCityExplored() {
    const auto& rgcity = Player::inst().rgcity;
    // The find is kept only while the player still has it; a city taken away is found anew.
    const bool fHeld = std::any_of(rgcity.begin(), rgcity.end(), [this](const auto& city) { return city.get() == _cityExplored; });
    if (!_cityExplored || !fHeld) {
        _cityExplored = &City::makeRandom(metersAway);
        _cityExplored->addCityDeal(CityDeal::getRandom(*_cityExplored));
    }
    return *_cityExplored;
}

Mine& ExploreData::getMineExplored() {
    Player& player = Player::inst();
    if (!_mineExplored || !player.fIsMine(*_mineExplored)) {
        auto mine = Mine::getRandom(metersAway, dtickExplore, false);
        // The pointer is taken before the move below, which leaves mine empty.
        _mineExplored = mine.get();
        player.keepMine(std::move(mine));
    }
    return *_mineExplored;
}

std::string ExploreData::getStSearching() const {
    if (_stExplore == stMine) return LS("explore.searching.mine");
    if (_stExplore == stCity) return LS("explore.searching.city");
    if (_stExplore == stTreasure) return LS("explore.searching.treasure");
    // A plunder trip ends up here and reads "Searching for Plunder".
    return "Searching for " + _stExplore;
}
