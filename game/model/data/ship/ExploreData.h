#pragma once
#include <optional>
#include <string>

#include "data/Savable.h"

class City;
class Mine;

// One exploration of a ship: what it searches for, how far it goes, how long the player chose for
// it and the map it follows. What it finds is made the first time it is asked for, once: the
// trip-finished panel asks, and a restored trip makes it afresh, since finds are not saved.
class ExploreData {
public:
    static constexpr double dtickDefault = 10'800'000;  // three hours
    static constexpr const char* stCity = "City";
    static constexpr const char* stMine = "Mine";
    static constexpr const char* stTreasure = "Treasure";
    static constexpr const char* stPlunder = "Plunder";

    ExploreData(double meters, double dtick, std::string stExploreIn, std::optional<SaveObject> map = std::nullopt);

    double metersAway;
    double dtickExplore;
    // The followed map's record, kept as it was taken so a cancelled trip gives back the same map.
    std::optional<SaveObject> mapTreasure;

    const std::string& stExplore() const { return _stExplore; }
    bool fCity() const { return _stExplore == stCity; }
    bool fPlunder() const { return _stExplore == stPlunder; }
    bool fTreasure() const { return _stExplore == stTreasure; }
    bool fSecretMap() const { return mapTreasure && mapTreasure->contains("functionCollect"); }

    // A new city at the trip's length, joined to the player's cities.
    City& getCityExplored();
    // A new mine sized by the trip's length and time, joined to the player's mines.
    Mine& getMineExplored();
    std::string getStSearching() const;

private:
    std::string _stExplore;
    City* _cityExplored = nullptr;
    Mine* _mineExplored = nullptr;
};
