#pragma once
#include "data/building/AttrB.h"

class KresourceRefined;

// Opens a refined resource. The unlock is not saved, so loading a building that completed it
// unlocks again; copies, where it is unlocked already, raise the refining multiplier instead.
class AttrBRefineUnlock : public AttrB {
public:
    explicit AttrBRefineUnlock(KresourceRefined& kresourceRefinedIn) : kresourceRefined(kresourceRefinedIn) {}

    KresourceRefined& kresourceRefined;

    void trigger() override;
    std::string getStDescriptor() const override;
    bool fTriggerBuildAttrOnLoad() const override { return true; }
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
};

// The events' refineries word it their own way.
class AttrBRefineUnlockNew : public AttrBRefineUnlock {
public:
    using AttrBRefineUnlock::AttrBRefineUnlock;
    std::string getStDescriptor() const override;
};
