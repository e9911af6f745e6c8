#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ResVal.h"
#include "data/building/BuildPhaseRefinery.h"
#include "data/building/Kbuildcat.h"
#include "data/building/Kbuilding.h"
#include "special/Kspecialevent.h"

// A building kind of one recipe level, made as an event makes its own kinds, so it stays out of
// the registry and the catalogue that other tests read.
inline std::unique_ptr<Kbuilding> makeRecipeKind(const std::vector<std::pair<std::string, double>>& from,
                                                 const std::vector<std::pair<std::string, double>>& to) {
    Kbuilding::ensureCatalogue();
    auto resvals = [](const std::vector<std::pair<std::string, double>>& list) {
        std::vector<ResVal> rgresval;
        for (const auto& [name, value] : list) rgresval.emplace_back(name, value);
        return rgresval;
    };
    std::vector<std::unique_ptr<BuildPhase>> levels;
    levels.push_back(std::make_unique<BuildPhaseRefinery>(std::vector<std::shared_ptr<AttrB>>{},
                                                          std::vector<std::shared_ptr<AttrC>>{}, resvals(from), resvals(to)));
    const bool fOverride = Kspecialevent::fOverrideInit;
    Kspecialevent::fOverrideInit = true;
    auto kind = std::make_unique<Kbuilding>("Test Workshop", "kbuilding.farm", &Kbuildcat::Basic, 1, "Building", "",
                                            std::move(levels), Kbuildable::Rules{});
    Kspecialevent::fOverrideInit = fOverride;
    return kind;
}
