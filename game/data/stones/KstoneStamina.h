#pragma once
#include <vector>

// The stamina stones. Stamina is removed in this build, so `init` enters none of them in the
// stamina stone list.
class KstoneStamina {
public:
    static void init() {}
    static const std::vector<KstoneStamina*>& rg() {
        static const std::vector<KstoneStamina*> list;
        return list;
    }
};
