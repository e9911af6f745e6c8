#pragma once
#include "data/building/AttrB.h"

// Level bonuses not tied to an experience level. Copies grant one, so that new game plus does
// not multiply the choices.
class AttrBLevelUp : public AttrB {
public:
    explicit AttrBLevelUp(int cIn = 1) : c(cIn) {}

    int c;

    void trigger() override;
    std::string getStDescriptor() const override;
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return std::make_shared<AttrBLevelUp>(1); }
};
