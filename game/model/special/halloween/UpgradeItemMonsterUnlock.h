#pragma once
#include <functional>
#include <string>

#include "special/halloween/UpgradeItemMonster.h"

class CostIncreaserLadder;
class Kmonster;

// A monster's unlock ("Cursed World" discovers the Mummies): bought once, it unlocks the monster
// and opens its fight screen. Listed while the monster is locked and due in the player's new game.
class UpgradeItemMonsterUnlock : public UpgradeItemMonster {
public:
    // functionGotoMonster opens the monster's fight screen; it must be given.
    UpgradeItemMonsterUnlock(Kmonster& kmonster, std::string name, std::string description, UpgradeCosts costs,
                             const CostIncreaserLadder& ladder, std::function<void(Kmonster&)> functionGotoMonster,
                             bool fShowOverride = false);

    bool fShow() const override;
    // Its row shows the monster's icon.
    Kmonster& kmonster() const { return _kmonster; }

private:
    Kmonster& _kmonster;
    bool _fShowOverride;
};
