/*
 * Answers both walks of the ladder by passing them unchanged to the monster table's static
 * lookups, which keep the skipping rules.
 */
#include "special/halloween/CostIncreaserLadder.h"

#include "special/halloween/Kmonster.h"

Kresource* CostIncreaserLadderMonsters::getKresourceNext(const Kresource& kresource, int iPass) const {
    return Kmonster::getKresourceNext(kresource, iPass);
}

Kresource* CostIncreaserLadderMonsters::getKresourcePrev(const Kresource& kresource, int iPass) const {
    return Kmonster::getKresourcePrev(kresource, iPass);
}
