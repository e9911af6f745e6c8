/*
 * One fixed table, keyed by the address of the resource object, answers both calls here. A lookup
 * therefore finds the listed object itself, never another one that shares its name.
 */
#include "data/ClayFor.h"

#include <map>
#include <stdexcept>

#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"

namespace {

const std::map<const Kresource*, double>& ratios() {
    static const std::map<const Kresource*, double> map{
        {&Kresource::Coal, 1.0 / 3},          {&Kresource::Iron, 1},          {&Kresource::Marble, 2},
        {&Kresource::Gold, 2},                {&KresourceSupply::Lumber, 0.25}, {&KresourceRefined::Cloth, 1},
        {&KresourceRefined::Oil, 1},          {&KresourceRefined::Coin, 0.5},  {&KresourceConfined::Wool, 0.5},
        {&Kresource::Stone, 0.5},             {&Kresource::Clay, 1},
    };
    return map;
}

}  // namespace

// Throws std::invalid_argument naming the resource when the table lacks it, so a caller unsure of
// its resource asks fHasRatio first.
double ClayFor::getRatio(const Kresource& kresource) {
    auto it = ratios().find(&kresource);
    if (it == ratios().end()) throw std::invalid_argument("No clay ratio for " + kresource.getName());
    return it->second;
}

bool ClayFor::fHasRatio(const Kresource& kresource) { return ratios().contains(&kresource); }
