#pragma once
#include "data/building/AttrB.h"

// One blueprint for the player to claim later.
class AttrBBlueprint : public AttrB {
public:
    void trigger() override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::ofTexture("blueprint"); }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }
};
