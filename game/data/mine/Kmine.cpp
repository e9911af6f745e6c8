/*
 * Defines the mine kinds and picks one at random by weight among those unlocked. Kinds are single
 * shared objects compared by address, and each is locked or open according to the ability it
 * points to, if any.
 */
#include "data/mine/Kmine.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/Kability.h"
#include "data/Kresource.h"
#include "helpers/MathH.h"
#include "helpers/Rndm.h"
#include "platform/core/RandomSource.h"

Kmine Kmine::Normal("kmine.stone", Kresource::Stone, nullptr);
Kmine Kmine::CoalMine("kmine.coal", Kresource::Coal, nullptr);
// Clay and iron wait on the same ability, so they open together, as gold and marble do below.
Kmine Kmine::ClayPit("kmine.clay", Kresource::Clay, &Kability::IronFind);
Kmine Kmine::IronMine("kmine.iron", Kresource::Iron, &Kability::IronFind);
Kmine Kmine::GoldMine("kmine.gold", Kresource::Gold, &Kability::MarbleFind);
Kmine Kmine::GraniteQuarry("kmine.marble", Kresource::Marble, &Kability::MarbleFind);

const std::vector<Kmine*>& Kmine::rg() {
    static const std::vector<Kmine*> list{&Normal, &CoalMine, &ClayPit, &IronMine, &GoldMine, &GraniteQuarry};
    return list;
}

Kmine* Kmine::fromKresource(const Kresource& kresource) {
    for (Kmine* kmine : rg())
        if (&kmine->kresource == &kresource) return kmine;
    return nullptr;
}

Kmine& Kmine::getRandom() {
    std::vector<Kmine*> entries;
    // Each kind is entered as often as its weight, 35 entries in all. A draw of 0.4 lands on entry
    // 14, within coal's 10 to 17.
    for (const auto& [kmine, c] : {std::pair{&Normal, 10}, {&CoalMine, 8}, {&IronMine, 6}, {&ClayPit, 6},
                                   {&GoldMine, 3}, {&GraniteQuarry, 2}})
        entries.insert(entries.end(), c, kmine);
    auto pick = [&entries](double r) {
        // The cap keeps a draw close to 1 from indexing past the end.
        return entries[std::min(entries.size() - 1, MathH::toInteger<std::size_t>(r * double(entries.size())))];
    };
    // This is the one draw taken from the shared stream, so its position afterwards does not
    // depend on which kinds are locked.
    Kmine* kmine = pick(Rndm::shared().random());
    // The stone mine is never locked, so the list never runs dry.
    while (!kmine->fUnlocked()) {
        // Removes a single entry, not the whole kind, so a locked kind can come up again with one
        // chance fewer.
        entries.erase(std::find(entries.begin(), entries.end(), kmine));
        kmine = pick(plat::RandomSource::unit());
    }
    return *kmine;
}

std::string Kmine::nameDisplay() const { return LS(_key); }

bool Kmine::fUnlocked() const { return !_kabilityUnlock || _kabilityUnlock->fUnlocked(); }
