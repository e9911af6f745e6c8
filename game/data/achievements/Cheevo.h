#pragma once
#include "data/CheevoMan.h"

// An achievement.
class Cheevo {
public:
    // The base game's achievement manager.
    static CheevoMan& cheevomanDefault() {
        static CheevoMan man;
        return man;
    }
};
