/*
 * Makes an upgrade whose single effect unlocks a monster and opens its fight screen. Whether it is
 * on offer is worked out from the monster's state at each call, so no flag of its own has to be
 * kept or saved.
 */
#include "special/halloween/UpgradeItemMonsterUnlock.h"

#include <stdexcept>
#include <utility>

#include "data/building/AttrBBasic.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterEvent.h"

namespace {

std::function<void()> unlock(Kmonster& kmonster, std::function<void(Kmonster&)> functionGotoMonster) {
    // Tested while the base is being built, so no unlock can exist without this function and the
    // effect may call it untested.
    if (!functionGotoMonster) throw std::invalid_argument("the unlock of " + kmonster.name() + " opens no fight screen");
    // The monster is held by reference and must outlive the upgrade.
    return [&kmonster, functionGotoMonster = std::move(functionGotoMonster)] {
        kmonster.setLocked(false);
        functionGotoMonster(kmonster);
    };
}

}  // namespace

UpgradeItemMonsterUnlock::UpgradeItemMonsterUnlock(Kmonster& kmonster, std::string name, std::string description,
                                                   UpgradeCosts costs, const CostIncreaserLadder& ladder,
                                                   std::function<void(Kmonster&)> functionGotoMonster, bool fShowOverride)
    : UpgradeItemMonster(std::move(name),
                         Effects{std::make_shared<AttrBBasic>(std::move(description),
                                                              unlock(kmonster, std::move(functionGotoMonster)))},
                         nullptr, nullptr, std::move(costs), std::make_unique<CostIncreaserMultHallow>(ladder)),
      _kmonster(kmonster),
      _fShowOverride(fShowOverride) {}

bool UpgradeItemMonsterUnlock::fShow() const {
    // With iNewGameShow at 2, a locked monster is hidden in new game 1 and listed from 2 on; the
    // override skips both tests.
    return _fShowOverride || (_kmonster.fLocked() && _kmonster.iNewGameShow() <= _kmonster.event().iNewGame());
}
