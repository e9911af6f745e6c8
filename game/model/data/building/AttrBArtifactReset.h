#pragma once
#include "data/artifacts/Kartifact.h"
#include "data/building/AttrB.h"

// Every owned power artifact gets its uses back.
class AttrBArtifactReset : public AttrB {
public:
    void trigger() override { Kartifact::resetSoft(); }
    std::string getStDescriptor() const override { return "Resets all your Artifact Powers!"; }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }
};
