#pragma once
#include <vector>

#include "special/halloween/Kmonster.h"

// A special boss: the Demon, Krampus and the T-Rex stand beside the ladder, after its thirteen
// monsters in the table. The chooser's new-game rule never lists them: they have a menu of their
// own, locked until the player's worlds open them, and their fights outlive new games and worlds.
// Made on first use and kept for the run, as the ladder is.
class KmonsterSolo : public Kmonster {
public:
    static KmonsterSolo& Demon();
    static KmonsterSolo& Krampus();
    static KmonsterSolo& Trex();
    // Demon, Krampus, T-Rex: the order they join the table.
    static const std::vector<KmonsterSolo*>& rgSolo();

    explicit KmonsterSolo(const MonsterRow& row) : Kmonster(row) {}

    bool fSolo() const override { return true; }
    // A new game or world leaves the fight as it stands, fighters and all; only a complete erase
    // starts it again, locked.
    void reset(bool fCompleteErase) override;
};
