/*
 * Pairs a supply-capped resource with the amount its cap is to rise by.
 */
#pragma once
#include "data/building/AttrB.h"

class KresourceSupply;

// A higher cap on a supply-capped resource.
class AttrBResSupply : public AttrB {
public:
    AttrBResSupply(KresourceSupply& kresourceSupplyIn, double valueSupplyIn = 0)
        : kresourceSupply(kresourceSupplyIn), valueSupply(valueSupplyIn) {}

    // Held by reference, so the resource must outlive the benefit and every copy made from it.
    KresourceSupply& kresourceSupply;
    double valueSupply;

    void divideNGPSold(double num) override { valueSupply /= num; }
    void trigger() override;
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override;
};
