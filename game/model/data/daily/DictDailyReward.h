#pragma once
#include <memory>
#include <vector>

#include "data/commands/CommandResult.h"

class AttrB;
class DailyReward;

// The three rewards of each daily-stone level, and collecting a stone for them.
class DictDailyReward {
public:
    using RgAttrB = std::vector<std::shared_ptr<AttrB>>;

    // New benefits on every call, so the shares of the supply, the wool pool and the population
    // are those of the moment; none for a level outside 1 to 7.
    static RgAttrB getRgAttrb(int level);
    // After the collection dialog closes: announces the level, uses the stone up (the permanent
    // one goes back to level 1 until tomorrow), then grants the rewards in table order, saved with
    // them. A stone the player no longer holds, or one that does not show today, is refused and
    // gives nothing: a second tap on a dialog still open must not pay twice.
    static CommandResult<> collect(DailyReward& dailyreward);
    // The dialog's Power Up: the stone is a level higher tomorrow and hides for the rest of today.
    // Refused for a stone not held or not shown today, and at the highest level.
    static CommandResult<> powerUp(DailyReward& dailyreward);
};
