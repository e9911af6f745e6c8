/*
 * Builds an upgrade that reduces one monster's armor at each level. Its text and its maximum read
 * the armor live, so levels are refused once it is down to 1.
 */
#include "special/halloween/UpgradeItemShieldBreak.h"

#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/CostIncreaserMult.h"
#include "special/halloween/Kmonster.h"

// Kresource::None only holds the place: bindToMonster keeps the amount costStart and puts the
// monster's resource in.
UpgradeItemShieldBreak::UpgradeItemShieldBreak(Kmonster& kmonster, double factor, double costStart, double factorCost)
    : UpgradeItemMonster(
          "Shield Break",
          // The text stays the same whatever the factor.
          Effects{std::make_shared<AttrBBasic>("Decreases Monster armor by 50%",
                                               [&kmonster, factor] { kmonster.reduceArmor(factor); })},
          [&kmonster] { return Kfont::formatInteger(kmonster.valueArmor()); },
          [&kmonster] { return kmonster.valueArmor() <= 1; },
          UpgradeCosts{std::make_shared<AttrCRes>(Kresource::None, costStart)},
          std::make_unique<CostIncreaserMult>(factorCost)),
      _kmonster(kmonster) {}

bool UpgradeItemShieldBreak::fShow() const { return _kmonster.valueArmorTrue() > 1; }
