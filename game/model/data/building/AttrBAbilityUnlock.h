#pragma once
#include "data/building/AttrB.h"

class Kability;

// Opens an ability. Abilities are not saved, so loading the building unlocks it again and
// announces it again; copies never carry it, as the ability stays open.
class AttrBAbilityUnlock : public AttrB {
public:
    explicit AttrBAbilityUnlock(Kability& kabilityIn) : kability(kabilityIn) {}

    Kability& kability;

    void trigger() override;
    std::string getStDescriptor() const override;
    bool fTriggerBuildAttrOnLoad() const override { return true; }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return nullptr; }
};
