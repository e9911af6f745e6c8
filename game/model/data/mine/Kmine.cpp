/*
 * Defines the mine kinds and finds them by resource, by internal name or by a weighted draw. The
 * kinds are single objects compared by address, and a kind may be tied to an ability that must be
 * unlocked before the draw can return it.
 */
#include "data/mine/Kmine.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/Kability.h"
#include "data/Kresource.h"
#include "helpers/MathH.h"
#include "helpers/Rndm.h"

Kmine Kmine::Normal("Stone Mine", "kmine.stone", 5, Kresource::Stone, nullptr);
Kmine Kmine::CoalMine("Coal Mine", "kmine.coal", 1, Kresource::Coal, nullptr);
Kmine Kmine::ClayPit("Clay Pit", "kmine.clay", 0, Kresource::Clay, &Kability::IronFind);
Kmine Kmine::IronMine("Iron Mine", "kmine.iron", 4, Kresource::Iron, &Kability::IronFind);
Kmine Kmine::GoldMine("Gold Mine", "kmine.gold", 2, Kresource::Gold, &Kability::MarbleFind);
Kmine Kmine::GraniteQuarry("Marble Mine", "kmine.marble", 3, Kresource::Marble, &Kability::MarbleFind);

const std::vector<Kmine*>& Kmine::rg() {
    static const std::vector<Kmine*> list{&Normal, &CoalMine, &ClayPit, &IronMine, &GoldMine, &GraniteQuarry};
    return list;
}

// Resources are compared by address, so an equal copy would not match.
Kmine* Kmine::fromKresource(const Kresource& kresource) {
    for (Kmine* kmine : rg())
        if (&kmine->kresource == &kresource) return kmine;
    return nullptr;
}

Kmine* Kmine::fromName(const std::string& stname) {
    for (Kmine* kmine : rg())
        if (kmine->_stname == stname) return kmine;
    return nullptr;
}

Kmine& Kmine::getRandom(const Kmine* excluded) {
    std::vector<Kmine*> entries;
    // Each kind fills as many entries as its weight, 35 in all, so stone starts with 10 chances in
    // 35.
    for (const auto& [kmine, c] : {std::pair{&Normal, 10}, {&CoalMine, 8}, {&IronMine, 6}, {&ClayPit, 6},
                                   {&GoldMine, 3}, {&GraniteQuarry, 2}})
        entries.insert(entries.end(), c, kmine);
    auto pick = [&entries](double r) {
        // The cap keeps the index inside the list should the product reach its size.
        return entries[std::min(entries.size() - 1, MathH::toInteger<std::size_t>(r * double(entries.size())))];
    };
    Kmine* kmine = pick(Rndm::shared().random());
    // Every refusal takes one entry out. The stone mine is never locked, so only excluding it
    // could empty the list, and the coal mine is never locked either.
    while (!kmine->fUnlocked() || kmine == excluded) {
        // Only one entry goes, not the whole kind: a locked gold mine can be drawn and refused
        // three times, each time using another number of the shared stream.
        entries.erase(std::find(entries.begin(), entries.end(), kmine));
        kmine = pick(Rndm::shared().random());
    }
    return *kmine;
}

std::string Kmine::nameDisplay() const { return LS(_key); }

bool Kmine::fUnlocked() const { return !_kabilityUnlock || _kabilityUnlock->fUnlocked(); }
