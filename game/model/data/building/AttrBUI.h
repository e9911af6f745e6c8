#pragma once
#include <memory>
#include <string>

#include "data/building/AttrB.h"

class BuildPhase;

// A panel on the scene of a finished level (the bank's deposits, the library's research). It
// grants nothing and lists nothing: the scene builds the panel of the level it names.
class AttrBUI : public AttrB {
public:
    explicit AttrBUI(BuildPhase& level) : _level(level) {}

    BuildPhase& level() const { return _level; }
    void trigger() override {}
    std::string getStDescriptor() const override { return {}; }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }

private:
    BuildPhase& _level;
};
