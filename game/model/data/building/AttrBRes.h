#pragma once
#include "data/building/AttrB.h"

class Kresource;

// An amount of a resource, added straight to the stock.
class AttrBRes : public AttrB {
public:
    // Refuses a missing kind with "No resource".
    AttrBRes(Kresource* kresourceIn, double valueIn = 0);

    Kresource& kresource;
    double value;

    void divideNGPSold(double num) override { value /= num; }
    void trigger() override;
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::resourceIcon(kresource, false); }
};
