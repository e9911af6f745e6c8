#pragma once
#include <memory>
#include <string>

#include "app/LangH.h"
#include "data/building/AttrB.h"

// Marks a casino level: finishing it pays out the level's scratch card (ScratchCard) instead of
// benefits of its own, so triggering it grants nothing.
class AttrBScratchCard : public AttrB {
public:
    void trigger() override {}
    std::string getStDescriptor() const override { return LS("attrb.scratch_card"); }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }
};
