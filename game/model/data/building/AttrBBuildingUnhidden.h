#pragma once
#include "data/building/AttrB.h"
#include "data/building/Kbuildable.h"

// Brings a hidden kind into the build menu, with every new-game-plus copy that shares its pictures.
class AttrBBuildingUnhidden : public AttrB {
public:
    explicit AttrBBuildingUnhidden(Kbuildable& kind) : kbuildable(kind) {}

    void trigger() override { kbuildable.unhide(); }
    std::string getStDescriptor() const override { return kbuildable.getNameFull(0); }
    std::optional<LootPicture> getIcon() const override { return LootPicture::buildable(kbuildable, 0); }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }

    Kbuildable& kbuildable;
};
