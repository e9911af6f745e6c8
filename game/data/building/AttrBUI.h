#pragma once
#include <functional>
#include <memory>

#include "data/building/AttrB.h"

namespace plat {
class DisplayObjectContainer;
}

// A panel for the screen of a finished level (the bank's deposits, the library's research). It
// grants nothing and lists nothing: the panel is built by the UI that the callback comes from.
class AttrBUI : public AttrB {
public:
    using FunctionBuild = std::function<std::shared_ptr<plat::DisplayObjectContainer>()>;

    explicit AttrBUI(FunctionBuild functionBuild) : _functionBuild(std::move(functionBuild)) {}

    std::shared_ptr<plat::DisplayObjectContainer> buildUI() const { return _functionBuild ? _functionBuild() : nullptr; }
    void trigger() override {}
    std::string getStDescriptor() const override { return {}; }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }

private:
    FunctionBuild _functionBuild;
};
