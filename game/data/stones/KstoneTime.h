#pragma once
#include <vector>

#include "data/stones/Kstone.h"

// The time stones: using one moves the game clock forward. Using them comes with the stones'
// menus; until then they are held, granted and accepted by stone costs like the other stones.
class KstoneTime : public Kstone {
public:
    using Kstone::Kstone;

    static KstoneTime Common;
    static KstoneTime Rare;
    static KstoneTime Majestic;
    // Common, rare, majestic.
    static const std::vector<KstoneTime*>& rg();
};
