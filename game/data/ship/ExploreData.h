#pragma once
#include <optional>
#include <string>

#include "data/Savable.h"

// An exploration under way, as far as the ship that makes it needs one: its kind, its length, its
// duration and the map it follows. Starting and ending explorations come with the explorations.
struct ExploreData {
    static constexpr double dtickDefault = 10'800'000;  // three hours
    // The kinds whose outcome is not a mine.
    static constexpr const char* stCity = "City";
    static constexpr const char* stPlunder = "Plunder";

    std::string stExploring;
    double metersAway = 0;
    double dtickExplore = dtickDefault;
    // The map's record, kept as it was read.
    std::optional<SaveObject> mapTreasure;

    bool fTreasure() const { return stExploring == "Treasure"; }
    bool fSecretMap() const { return mapTreasure && mapTreasure->contains("functionCollect"); }
};
