#pragma once
#include "data/building/BuildPhase.h"

// A ship level. Speed, crew, cargo and fuel come with the ships; until then a ship level is a
// level like any other.
class BuildPhaseShip : public BuildPhase {
public:
    using BuildPhase::BuildPhase;

    // The Battleship's first level, which also needs the Ship in a Bottle.
    static inline const BuildPhase* BattleshipBasic = nullptr;
    // The blueprint locks of the third levels and the prerequisites on the Sailor's Guild come
    // with the ships.
    static void init() {}
};
