/*
 * Grants a daily stone by passing its level and permanence to the player, and words that reward.
 */
#include "data/daily/AttrBDailyReward.h"

#include "app/LangH.h"
#include "data/Player.h"

void AttrBDailyReward::trigger() { Player::inst().addDailyRewardLevel(level, fPermanent); }

std::string AttrBDailyReward::getStDescriptor() const {
    return LS(fPermanent ? "attrb.daily_reward.permanent" : "attrb.daily_reward", level);
}
