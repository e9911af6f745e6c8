#pragma once
#include "data/building/AttrB.h"

// A flat speed bonus for every ship, in metres per second.
class AttrBShipFaster : public AttrB {
public:
    explicit AttrBShipFaster(double mpsIn) : mps(mpsIn) {}

    double mps;

    void trigger() override;
    std::string getStDescriptor() const override;
    // Distances grow by 1000 a level, not with the economy's 2600.
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
    void divideNGPSold(double num) override { mps /= num; }
};
