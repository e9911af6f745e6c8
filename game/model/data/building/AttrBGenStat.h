#pragma once
#include "data/building/AttrB.h"

class KgenStat;

// More of a general stat: a fixed amount, or without one, what brings the stat to percent of
// its current value.
class AttrBGenStat : public AttrB {
public:
    AttrBGenStat(KgenStat& kgenstatIn, double valueIn = 0, double percentIn = 0)
        : kgenstat(kgenstatIn), percent(percentIn), _value(valueIn) {}

    KgenStat& kgenstat;
    double percent;

    void trigger() override;
    void divideNGPSold(double num) override { _value /= num; }
    // Read at each use, so the text shown before collecting is what collecting adds.
    double value() const;
    void setValue(double value) { _value = value; }
    std::string getStDescriptor() const override;
    // The grant as it stands now, grown, becomes a fixed amount.
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
    std::optional<LootPicture> getIcon() const override { return iconStat(); }
    // No general stat has a picture of its own: each shows the workers' button.
    static LootPicture iconStat() { return LootPicture::ofTexture("Button_Workers"); }

private:
    double _value;
};
