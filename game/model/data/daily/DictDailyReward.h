#pragma once
#include <memory>
#include <vector>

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
    // one goes back to level 1 until tomorrow), then grants the rewards in table order. A stone
    // the player no longer holds, or one that does not show today, gives nothing: a second tap
    // on a dialog still open must not pay twice. True when the rewards were granted.
    static bool collect(DailyReward& dailyreward);
};
