#pragma once
#include "data/building/AttrB.h"

// A daily stone of a level; a second permanent one is refused while one is held.
class AttrBDailyReward : public AttrB {
public:
    explicit AttrBDailyReward(int levelIn = 1, bool fPermanentIn = false) : level(levelIn), fPermanent(fPermanentIn) {}

    int level;
    bool fPermanent;

    void trigger() override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::dailyReward(level); }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }
};
