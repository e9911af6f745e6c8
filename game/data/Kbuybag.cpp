/*
 * Turns a bag's description into loot, blueprints first and then the stones. Stone entries are
 * pointers without an owner, so dropping the loot never deletes the kind.
 */
#include "data/Kbuybag.h"

#include <cmath>

#include "data/LootBlueprint.h"
#include "data/stones/Kstone.h"
#include "helpers/Rndm.h"

Kbuybag::Kbuybag(std::string name, Kstone& kstone, int cstoneMin, int cstoneMax, int cblueprint)
    : _name(std::move(name)), _kstone(&kstone), _cstoneMin(cstoneMin), _cstoneMax(cstoneMax), _cblueprint(cblueprint) {}

std::vector<std::shared_ptr<Loot>> Kbuybag::generateLoot() const {
    std::vector<std::shared_ptr<Loot>> rgloot;
    for (int i = 0; i < _cblueprint; ++i) rgloot.push_back(std::make_shared<LootBlueprint>());
    const double cdrawn = Rndm::shared().number(_cstoneMin, _cstoneMax + 1);
    // The cut comes after the raise, so a fraction in the draw counts: 10.5 becomes 13.65 and
    // gives 13 stones.
    const auto cstone = static_cast<int>(std::floor(cdrawn * multiplierStone));
    // The kinds are static; each item only points at its kind.
    for (int i = 0; i < cstone; ++i) rgloot.push_back(std::shared_ptr<Loot>(std::shared_ptr<Loot>{}, _kstone));
    return rgloot;
}

int Kbuybag::getValueGroup() const {
    if (_cstoneMin >= 1000) return 50;
    if (_cstoneMin >= 30) return 5;
    return 1;
}
