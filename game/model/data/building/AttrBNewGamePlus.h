#pragma once
#include "data/building/AttrB.h"

// The step to the next new-game-plus level. Its text hides what lies beyond.
class AttrBNewGamePlus : public AttrB {
public:
    void trigger() override;
    std::string getStDescriptor() const override { return "?????"; }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }
};
