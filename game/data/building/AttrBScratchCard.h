#pragma once
#include <memory>
#include <string>

#include "app/LangH.h"
#include "data/building/AttrB.h"

// A casino level's scratch card. The cards and their prizes come with the casino; until then it
// only shows its line.
class AttrBScratchCard : public AttrB {
public:
    void trigger() override {}
    std::string getStDescriptor() const override { return LS("attrb.scratch_card"); }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }
};
