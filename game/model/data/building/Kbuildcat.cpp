/*
 * Defines the building categories and their lookup by name. Other code compares categories by
 * address, so pass pointers or references to these constants, not copies.
 */
#include "data/building/Kbuildcat.h"

#include "app/LangH.h"

const Kbuildcat Kbuildcat::Basic("Basic Buildings", "Basic", "kbuildcat.basic");
const Kbuildcat Kbuildcat::Refining("Refining Buildings", "Refinery", "kbuildcat.refining");
const Kbuildcat Kbuildcat::Guilds("Guilds", "Guilds", "kbuildcat.guilds");
const Kbuildcat Kbuildcat::Special("Special", "Special", "kbuildcat.special");
const Kbuildcat Kbuildcat::Ship("Ship", "Ships", "kbuildcat.ships");

const std::vector<const Kbuildcat*>& Kbuildcat::rg() {
    static const std::vector<const Kbuildcat*> list{&Basic, &Refining, &Guilds, &Special, &Ship};
    return list;
}

const std::vector<const Kbuildcat*>& Kbuildcat::rgMenuBuild() {
    static const std::vector<const Kbuildcat*> list{&Basic, &Refining, &Guilds, &Special};
    return list;
}

// The match is exact, including case, and runs against name, not klabel or the translated text; an
// unknown name gives null.
const Kbuildcat* Kbuildcat::fromString(std::string_view stname) {
    for (const Kbuildcat* kbuildcat : rg())
        if (kbuildcat->name == stname) return kbuildcat;
    return nullptr;
}

// Translated on each call.
std::string Kbuildcat::nameDisplay() const { return LS(_key); }
