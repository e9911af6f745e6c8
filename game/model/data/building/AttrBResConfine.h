#pragma once
#include "data/building/AttrB.h"

class KresourceConfined;

// More of a pool that can be harvested in all.
class AttrBResConfine : public AttrB {
public:
    AttrBResConfine(KresourceConfined& kresourceConfinedIn, double valueIn = 0)
        : kresourceConfined(kresourceConfinedIn), value(valueIn) {}

    KresourceConfined& kresourceConfined;
    double value;

    void divideNGPSold(double num) override { value /= num; }
    void trigger() override;
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
    std::string getStDescriptor() const override;
    // The pool's own picture: its icon on the round background.
    std::optional<LootPicture> getIcon() const override;
};
