#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "data/ResVal.h"
#include "data/building/BuildPhase.h"

// A recipe level of the events' workshops: each unit of work takes every input amount and gives
// every output amount.
class BuildPhaseRefinery : public BuildPhase {
public:
    template <class... Args>
    BuildPhaseRefinery(std::vector<std::shared_ptr<AttrB>> rgattrBIn, std::vector<std::shared_ptr<AttrC>> rgattrCIn,
                       std::vector<ResVal> rgresvalFromIn, std::vector<ResVal> rgresvalToIn, Args&&... args)
        : BuildPhase(std::move(rgattrBIn), std::move(rgattrCIn), std::forward<Args>(args)...),
          rgresvalFrom(std::move(rgresvalFromIn)),
          rgresvalTo(std::move(rgresvalToIn)) {}

    const std::vector<ResVal> rgresvalFrom;
    const std::vector<ResVal> rgresvalTo;
};
