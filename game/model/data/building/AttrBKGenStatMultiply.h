#pragma once
#include "data/building/AttrBGenStat.h"

class KgenStat;

// A general stat grown by a share of its current value, the same in every new-game-plus copy.
class AttrBKGenStatMultiply : public AttrB {
public:
    AttrBKGenStatMultiply(KgenStat& kgenstatIn, double percentIn = 0) : kgenstat(kgenstatIn), percent(percentIn) {}

    KgenStat& kgenstat;
    double percent;

    void trigger() override;
    std::string getStDescriptor() const override;
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }
    std::optional<LootPicture> getIcon() const override { return AttrBGenStat::iconStat(); }

private:
    double getValueAdded() const;
};
