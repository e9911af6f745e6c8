#pragma once
#include <memory>
#include <string>

#include "data/treasure/FunctionCollect.h"
#include "data/treasure/MapTreasure.h"

// A map that leads to a named reward instead of a chest; only cities sell them.
class MapTreasureSecret : public MapTreasure {
public:
    MapTreasureSecret(double meters, std::shared_ptr<FunctionCollect> functionCollectIn);

    // None for none. A reward id this build does not know gives a map without a reward that
    // still saves the id and value it was read with.
    static std::unique_ptr<MapTreasureSecret> createFromObject(const SaveObject* record);

    // None when the record named an unknown reward.
    const std::shared_ptr<FunctionCollect>& functionCollect() const { return _functionCollect; }
    std::string getStringTreasure() const { return _functionCollect ? _functionCollect->stCollect() : std::string(); }
    SaveObject getObjectSave() const override;

    // This map joins the player's maps and the player is told.
    void collect() override;
    std::string getName() const override;
    void getDob(const PictureCallback& callback) const override;

private:
    std::shared_ptr<FunctionCollect> _functionCollect;
    std::string _stid;
    double _value;
};
