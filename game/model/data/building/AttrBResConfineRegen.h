#pragma once
#include "data/building/AttrB.h"

class KresourceConfined;

// A pool that refills faster, by a factor.
class AttrBResConfineRegen : public AttrB {
public:
    AttrBResConfineRegen(KresourceConfined& kresourceConfinedIn, double factorIn)
        : kresourceConfined(kresourceConfinedIn), factor(factorIn) {}

    KresourceConfined& kresourceConfined;
    double factor;

    void trigger() override;
    std::string getStDescriptor() const override;
    // The pool's own picture, as the pool benefit shows it.
    std::optional<LootPicture> getIcon() const override;
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }
};
