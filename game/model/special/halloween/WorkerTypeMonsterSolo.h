#pragma once
#include "special/halloween/WorkerTypeHalloween.h"

// A boss's own fighter, the "kid": it deals 1 a second times the boss's own fighter factor, and
// nothing of the player's fighter boosts. The player does not own it and it has no record: the
// boss puts it back on at load.
class WorkerTypeMonsterSolo : public WorkerTypeHalloween {
public:
    static constexpr double damageBase = 1;

    explicit WorkerTypeMonsterSolo(SpecialPlayer& specialplayer);

    double dworkSec() const override;
};
