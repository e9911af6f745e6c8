#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "data/ResVal.h"
#include "data/building/BuildPhase.h"

// A level that turns several resources into others for each unit of work: the recipes of the
// event workshops. The base catalogue has none.
class BuildPhaseRefinery : public BuildPhase {
public:
    template <class... Args>
    BuildPhaseRefinery(std::vector<std::shared_ptr<AttrB>> rgattrBIn, std::vector<std::shared_ptr<AttrC>> rgattrCIn,
                       std::vector<ResVal> rgresvalFromIn, std::vector<ResVal> rgresvalToIn, Args&&... args)
        : BuildPhase(std::move(rgattrBIn), std::move(rgattrCIn), std::forward<Args>(args)...),
          rgresvalFrom(std::move(rgresvalFromIn)),
          rgresvalTo(std::move(rgresvalToIn)) {}

    // What one unit of work takes and what it gives.
    std::vector<ResVal> rgresvalFrom;
    std::vector<ResVal> rgresvalTo;
};
