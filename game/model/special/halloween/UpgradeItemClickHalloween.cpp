/*
 * Sets up a click training wholly through its base's constructor: one click effect, a text
 * function, no maximum and a growth rule. Buying, saving and replay are inherited unchanged.
 */
#include "special/halloween/UpgradeItemClickHalloween.h"

#include <cmath>
#include <utility>

#include "data/Kfont.h"
#include "data/building/AttrBSpecialClick.h"
#include "special/SpecialPlayer.h"
#include "special/halloween/CostIncreaserMultHallow.h"

UpgradeItemClickHalloween::UpgradeItemClickHalloween(std::string name, double factor,
                                                     std::function<SpecialPlayer*()> functionSpecialPlayer,
                                                     UpgradeCosts costs, const CostIncreaserLadder& ladder)
    : UpgradeItemMonster(
          std::move(name),
          Effects{std::make_shared<AttrBSpecialClick>(factor, functionSpecialPlayer, "Click damage increases by ")},
          [functionSpecialPlayer] {
              // The player is looked up each time the text is asked for, so the upgrade can be
              // built before there is one; until then the text is empty.
              const SpecialPlayer* specialplayer = functionSpecialPlayer ? functionSpecialPlayer() : nullptr;
              return specialplayer ? Kfont::formatInteger(std::round(specialplayer->multiplierBuildingTrue())) : std::string();
          },
          nullptr, std::move(costs), std::make_unique<CostIncreaserMultHallow>(ladder, 3, levelStep)) {}
