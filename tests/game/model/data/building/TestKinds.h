#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/building/AttrCRes.h"
#include "data/building/AttrCStones.h"
#include "data/building/BuildPhase.h"
#include "data/building/Kbuildcat.h"
#include "data/building/Kbuilding.h"
#include "special/Kspecialevent.h"

// A building kind of one level with the given resource costs, made as an event makes its own
// kinds, so it stays out of the registry and the catalogue that other tests read.
inline std::unique_ptr<Kbuilding> makeTestKind(const std::vector<std::pair<Kresource*, double>>& costs,
                                               Kbuildable::Rules rules = {},
                                               const Kbuildcat* kbuildcat = &Kbuildcat::Basic,
                                               std::vector<std::shared_ptr<AttrB>> rgattrB = {}, int cStones = 0) {
    Kbuilding::ensureCatalogue();
    std::vector<std::shared_ptr<AttrC>> rgattrC;
    for (const auto& [kresource, value] : costs) rgattrC.push_back(std::make_shared<AttrCRes>(*kresource, value));
    if (cStones > 0) rgattrC.push_back(std::make_shared<AttrCStones>(cStones));
    std::vector<std::unique_ptr<BuildPhase>> levels;
    levels.push_back(std::make_unique<BuildPhase>(std::move(rgattrB), std::move(rgattrC)));
    const bool fOverride = Kspecialevent::fOverrideInit;
    Kspecialevent::fOverrideInit = true;
    auto kind = std::make_unique<Kbuilding>("Test Kind", "kbuilding.farm", kbuildcat, 1, "Building", "", std::move(levels), rules);
    Kspecialevent::fOverrideInit = fOverride;
    return kind;
}
