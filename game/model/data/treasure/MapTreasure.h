#pragma once
#include <memory>
#include <string>

#include "data/Savable.h"
#include "data/treasure/Loot.h"

// A treasure map: the treasure lies that far from home. Following one comes with the ships.
class MapTreasure : public Loot {
public:
    // The distance is kept positive and finite whatever it was built with.
    explicit MapTreasure(double meters);

    // None for none; a record with a reward id is a secret map.
    static std::unique_ptr<MapTreasure> createFromObject(const SaveObject* record);
    // Why a record cannot be read, or "" when it can.
    static std::string checkObject(const SaveObject& record);
    // Between 2,000 and 100,000 seconds of sailing for the fastest ship, skewed toward the short
    // end: two draws from the shared seeded stream, the upper bound first.
    static double getRandomMeters();

    double metersAway() const { return _meters; }
    void divideValues(double num) { _meters /= num; }
    std::string stMeters() const;
    virtual SaveObject getObjectSave() const;

    // A new map of the same distance joins the player's maps.
    void collect() override;
    LootPoint getPointTweenEnd() const override { return lootpoint::kTreasureTab; }
    std::string getName() const override;
    void getDob(const PictureCallback& callback) const override;
    std::string getKsound() const override { return "Letter_Open"; }

private:
    double _meters;
};
