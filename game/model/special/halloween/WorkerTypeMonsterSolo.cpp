/*
 * Gives the boss's fighter its raw damage times the monster's factor, or times 1 while on no
 * monster.
 */
#include "special/halloween/WorkerTypeMonsterSolo.h"

#include "special/halloween/Kmonster.h"

WorkerTypeMonsterSolo::WorkerTypeMonsterSolo(SpecialPlayer& specialplayer)
    : WorkerTypeHalloween("kid", damageBase, specialplayer) {}

double WorkerTypeMonsterSolo::dworkSec() const {
    const Kmonster* kmonster = kmonsterAssigned();
    return dworkSecRaw() * (kmonster ? kmonster->multiplierWorker() : 1);
}
