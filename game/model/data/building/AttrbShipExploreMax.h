#pragma once
#include "data/building/AttrB.h"
#include "helpers/TimeLeft.h"

// A longer longest exploring trip; a duration, so never divided and shared by every copy.
class AttrbShipExploreMax : public AttrB {
public:
    explicit AttrbShipExploreMax(double dtickIn) : dtick(dtickIn), _timeleft(dtickIn) {}

    double dtick;

    void trigger() override;
    std::string getStDescriptor() const override;
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }

private:
    TimeLeft _timeleft;  // for its text
};
