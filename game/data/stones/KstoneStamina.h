#pragma once
#include <vector>

#include "data/stones/Kstone.h"

// The stamina stones. Stamina is removed in this build, so `init` enters none of them in the
// stamina stone list; the kinds stay known by name, as old saves may hold them.
class KstoneStamina : public Kstone {
public:
    using Kstone::Kstone;

    static KstoneStamina Common;
    static KstoneStamina Rare;
    static KstoneStamina Majestic;

    static void init() {}
    static const std::vector<KstoneStamina*>& rg() {
        static const std::vector<KstoneStamina*> list;
        return list;
    }
};
