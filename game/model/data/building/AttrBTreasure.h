#pragma once
#include "data/building/AttrB.h"

class Ktreasure;

// A closed chest of a kind. Later new-game-plus copies carry none.
class AttrBTreasure : public AttrB {
public:
    explicit AttrBTreasure(Ktreasure& ktreasureIn) : ktreasure(ktreasureIn) {}

    Ktreasure& ktreasure;

    void trigger() override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override;
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
};
