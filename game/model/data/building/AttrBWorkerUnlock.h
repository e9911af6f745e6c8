#pragma once
#include "data/building/AttrB.h"

class Kworker;

// One level for a worker kind. The level index travels with copies; the grant ignores it.
class AttrBWorkerUnlock : public AttrB {
public:
    AttrBWorkerUnlock(Kworker& kworkerIn, int iworkertypeIn) : kworker(kworkerIn), iworkertype(iworkertypeIn) {}

    Kworker& kworker;
    int iworkertype;

    void trigger() override;
    std::string getStDescriptor() const override;
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override {
        return std::make_shared<AttrBWorkerUnlock>(kworker, iworkertype);
    }
};
