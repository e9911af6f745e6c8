/*
 * Defines the four kinds of city and draws from them. A kind is picked by distance with
 * randomFromMeters, its purchases are then rolled from its chance table, and getSellMultiplier
 * raises the price for the resources it favours. The kind comes from the shared seeded stream,
 * while the purchases come from RandomSource and cannot be repeated from a seed.
 */
#include "data/city/Kcity.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/Kability.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "helpers/Rndm.h"
#include "platform/core/RandomSource.h"

namespace {

constexpr double kPaysMore = 1.5;

// Chances in the order Lumber, Wool, Stone, Coal, Cloth, Iron, Gold, Marble, Oil, Clay.
std::vector<Kcity::Chance> chances(std::initializer_list<double> list) {
    // Pairs with the list by position, so the third number belongs to Stone. A list may hold at
    // most ten numbers, since a longer one would read past this array.
    Kresource* order[] = {&KresourceSupply::Lumber, &KresourceConfined::Wool, &Kresource::Stone,
                          &Kresource::Coal,         &KresourceRefined::Cloth, &Kresource::Iron,
                          &Kresource::Gold,         &Kresource::Marble,       &KresourceRefined::Oil,
                          &Kresource::Clay};
    std::vector<Kcity::Chance> rg;
    std::size_t i = 0;
    for (double chance : list) rg.push_back({order[i++], chance});
    return rg;
}

}  // namespace

Kcity Kcity::Basic("Basic", "kcity.basic", 0, chances({0.7, 0.7, 0.5, 0.3, 0.4, 0.05, 0.02, 0.01, 0.1, 0.2}),
                   {&KresourceSupply::Lumber, &KresourceConfined::Wool});
Kcity Kcity::Stone("Stone", "kcity.stone", 1, chances({0.1, 0.1, 0.7, 0.6, 0.1, 0.4, 0.2, 0.2, 0.1, 0.6}),
                   {&Kresource::Stone, &Kresource::Coal, &Kresource::Clay});
Kcity Kcity::Fancy("Fancy", "kcity.fancy", 3, chances({0.1, 0.1, 0.1, 0.2, 0.3, 0.4, 0.7, 0.7, 0.4, 0.4}),
                   {&Kresource::Gold, &Kresource::Marble});
Kcity Kcity::Tech("Tech", "kcity.tech", 2, chances({0.1, 0.1, 0.1, 0.3, 0.8, 0.4, 0.2, 0.1, 0.8, 0.4}),
                  {&Kresource::Clay, &KresourceRefined::Cloth, &KresourceRefined::Oil});

const std::vector<Kcity*>& Kcity::rg() {
    static const std::vector<Kcity*> list{&Basic, &Stone, &Fancy, &Tech};
    return list;
}

Kcity::Kcity(std::string stnameIn, std::string key, int iasset, std::vector<Chance> chancesIn,
             std::vector<Kresource*> rgkresourcePaysMore)
    : stname(std::move(stnameIn)), _key(std::move(key)), _iasset(iasset), _rgresvalPercent(std::move(chancesIn)) {
    // Most likely first; the stable sort leaves equal chances in table order, so Basic starts
    // Lumber, Wool, Stone, Cloth.
    std::stable_sort(_rgresvalPercent.begin(), _rgresvalPercent.end(),
                     [](const Chance& a, const Chance& b) { return a.chance > b.chance; });
    // Only the addresses are stored, and nothing is read from the resources while these static
    // kinds are being built.
    for (Kresource* kresource : rgkresourcePaysMore) _rgresvalSellMultiplier.emplace_back(kresource, kPaysMore);
}

Kcity& Kcity::randomFromMeters(double meters) {
    // Fancy cities buy marble, so none is found before marble can be.
    for (;;) {
        const double r = Rndm::shared().random();
        Kcity* kind = nullptr;
        if (meters < 9500) kind = r < 0.75 ? &Basic : &Stone;
        else if (meters < 25000) kind = r < 0.4 ? &Basic : r < 0.8 ? &Stone : &Tech;
        else if (meters < 60000) kind = r < 0.35 ? &Basic : r < 0.7 ? &Stone : r < 0.9 ? &Tech : &Fancy;
        else kind = r < 0.25 ? &Basic : r < 0.5 ? &Stone : r < 0.75 ? &Tech : &Fancy;
        if (kind != &Fancy || Kability::MarbleFind.fUnlocked()) return *kind;
    }
}

Kcity* Kcity::fromName(const std::string& stnameIn) {
    for (Kcity* kind : rg())
        if (kind->stname == stnameIn) return kind;
    return nullptr;
}

std::string Kcity::nameDisplay() const { return LS(_key); }

// Compares addresses, so it expects the shared resource object and not a copy. Fancy gives 1.5 for
// Gold and 1 for Wool.
double Kcity::getSellMultiplier(const Kresource& kresource) const {
    for (const auto& [paid, factor] : _rgresvalSellMultiplier)
        if (paid == &kresource) return factor;
    return 1;
}

std::vector<Kresource*> Kcity::getRgKresource() {
    // Ascending order lets rare resources claim the three places before common ones are tried;
    // Basic rolls Marble, Gold and Iron first. The member itself is reordered, so rgresvalPercent
    // returns this order afterwards.
    std::stable_sort(_rgresvalPercent.begin(), _rgresvalPercent.end(),
                     [](const Chance& a, const Chance& b) { return a.chance < b.chance; });
    std::vector<Kresource*> rg;
    // Every kind has a chance above 0, so a repeat ends soon.
    while (rg.empty()) {
        // A pass rolls each resource at most once and a new pass starts only from an empty list,
        // so no resource appears twice. For Basic about 1.3 passes in 100 come out empty.
        for (const Chance& chance : _rgresvalPercent) {
            if (plat::RandomSource::unit() < chance.chance) rg.push_back(chance.kresource);
            if (rg.size() == cmaxKresource) break;
        }
    }
    return rg;
}
