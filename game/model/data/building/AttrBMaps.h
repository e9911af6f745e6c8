#pragma once
#include "data/building/AttrB.h"

// Treasure maps, each one to two days' sail away for the fastest ship at the moment of the
// grant: the distance follows the player's ships, so the benefit needs no division. Later
// new-game-plus copies carry none.
class AttrBMaps : public AttrB {
public:
    explicit AttrBMaps(int c = 1) : _c(c) {}

    void trigger() override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::map(LootPicture::tintMapPlain); }
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;

private:
    int _c;
};
