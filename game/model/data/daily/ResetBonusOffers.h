#pragma once
#include <memory>
#include <vector>

#include "data/commands/CommandResult.h"

class AttrB;

// The three tiles a pending reset bonus offers: three different kinds out of five, drawn from the
// seed kept in the player's save, so reopening before a choice shows the same tiles.
class ResetBonusOffers {
public:
    using RgAttrB = std::vector<std::shared_ptr<AttrB>>;
    static constexpr int cTiles = 3;

    // Seeds the offer from the game time when it has no seed yet.
    static RgAttrB draw();
    // One tile: one draw of 60 slots, and one more for the stone tile's kind.
    static std::shared_ptr<AttrB> drawOne();
    // The player's pick of a pending reset bonus: one bonus is spent, the pick granted and the save
    // records both. Refused, granting nothing, without a bonus pending.
    static CommandResult<> collect(const std::shared_ptr<AttrB>& attrb);
};
