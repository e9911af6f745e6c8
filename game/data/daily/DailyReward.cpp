/*
 * Holds a daily stone's level and the moment it was last levelled. The level is capped on its way
 * in, the date decides whether the stone shows today, and collecting hands the level to the
 * player.
 */
#include "data/daily/DailyReward.h"

#include <algorithm>
#include <cmath>

#include "app/LangH.h"
#include "data/Player.h"
#include "helpers/MathH.h"
#include "helpers/Rndm.h"
#include "helpers/TimeHelper.h"

DailyReward::DailyReward(int levelIn, double dateLevelledIn, bool fPermanentIn)
    : _dateLevelled(dateLevelledIn), _fPermanent(fPermanentIn) {
    setLevel(levelIn);
}

DailyReward DailyReward::buildRandomLevel() {
    const double r = Rndm::shared().random();
    // Cubing the draw favours low levels: 0.5 gives an eighth of levelMax, not half.
    const double level = std::max(1.0, levelMax * r * r * r);
    return DailyReward(MathH::toInteger<int>(std::floor(level + 0.5)));
}

void DailyReward::setLevel(int level) { _level = std::min(levelMax, level); }

void DailyReward::levelup() {
    if (!fCanLevel()) return;
    setLevel(_level + 1);
    _dateLevelled = TimeHelper::getDateNow().value_or(0);
}

// Unlike levelup, leaves the date alone, so extra levels do not use up the day's levelling.
void DailyReward::addLevel(int n) { setLevel(_level + n); }

void DailyReward::resetPermanent() {
    setLevel(1);
    _dateLevelled = TimeHelper::getDateNow().value_or(0);
}

bool DailyReward::fShow() const {
    // A date of 0 counts as never levelled, which is also what levelup stores when no time is
    // available.
    return _dateLevelled == 0 || TimeHelper::fDifferentDay(_dateLevelled, TimeHelper::getDateNow());
}

std::string DailyReward::getName() const { return LS("dailystone.title", _level); }

void DailyReward::collect() { Player::inst().addDailyRewardLevel(_level, _fPermanent); }
