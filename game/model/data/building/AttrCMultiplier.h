#pragma once
#include <memory>
#include <string>

#include "data/building/AttrC.h"

// A level that costs a cut of the click multipliers: finishing it keeps only percent of each.
class AttrCMultiplier : public AttrC {
public:
    explicit AttrCMultiplier(double percentIn = 0.9) : percent(percentIn) {}

    double percent;

    void trigger() override;
    // The XP line is fixed: the old-system experience multiplier always loses 0.1 here.
    std::string getStringPercent() const;
    std::shared_ptr<AttrC> makePlus(int /*iPlus*/) override { return shared_from_this(); }
};
