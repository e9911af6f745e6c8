#pragma once
#include "data/building/AttrB.h"

class Kmine;
class Kresource;

// A mine holding value resources. For no resource the kind is drawn once, here, so the text and
// every copy name the same kind.
class AttrBMine : public AttrB {
public:
    AttrBMine(Kresource& kresource, double valueIn);

    Kmine& kmine;
    double value;

    void trigger() override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::mine(kmine); }
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
    void divideNGPSold(double num) override { value /= num; }

private:
    AttrBMine(Kmine& kmineIn, double valueIn) : kmine(kmineIn), value(valueIn) {}
};
