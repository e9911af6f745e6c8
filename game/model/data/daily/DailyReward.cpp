/*
 * Keeps a daily stone's level and the game time it was last levelled, and turns both into a save
 * record and back. Level changes go through setLevel, which holds the cap, while the date alone
 * decides in fShow whether the stone shows today. Collecting a found stone hands its level and
 * permanence to the player.
 */
#include "data/daily/DailyReward.h"

#include <algorithm>
#include <cmath>

#include "app/LangH.h"
#include "data/Player.h"
#include "data/SaveFields.h"
#include "helpers/MathH.h"
#include "helpers/Rndm.h"
#include "helpers/TimeHelper.h"

DailyReward::DailyReward(int levelIn, double dateLevelledIn, bool fPermanentIn)
    : _dateLevelled(dateLevelledIn), _fPermanent(fPermanentIn) {
    setLevel(levelIn);
}

namespace {

const SaveFields<DailyReward>& fields() {
    using Fields = SaveFields<DailyReward>;
    // A level beyond the stone's last only caps; a count this large cannot come from play.
    static const Fields table({
        Fields::integer("level", 1, 1e9, [](const DailyReward& d) { return double(d.levelCurrent()); }, nullptr),
        Fields::number("dtickLeveled", [](const DailyReward& d) { return d.dateLevelled(); }, nullptr).atLeast(0).nullRefused(),
        Fields::flag("fPerm", [](const DailyReward& d) { return d.fPermanent(); }, nullptr),
    });
    return table;
}

}  // namespace

SaveObject DailyReward::getObjectSave() const { return fields().write(*this); }

std::string DailyReward::checkObject(const SaveObject& record) { return fields().check(record); }

DailyReward DailyReward::createFromObject(const SaveObject& record) {
    // Absent keys give a level 1 stone that was never levelled and is not permanent.
    return DailyReward(MathH::toInteger<int>(record.value("level", 1.0)), record.value("dtickLeveled", 0.0),
                       record.value("fPerm", false));
}

// Cubing r makes high levels rare: r = 0.5 gives 0.875, raised to 1, and r = 0.9 gives 5.1, so
// level 5. Level 7 needs r of about 0.976 or more.
DailyReward DailyReward::buildRandomLevel() {
    const double r = Rndm::shared().random();
    const double level = std::max(1.0, levelMax * r * r * r);
    return DailyReward(MathH::toInteger<int>(std::floor(level + 0.5)));
}

// Only the upper end is capped here; a level below 1 would be kept, so callers must not pass one.
void DailyReward::setLevel(int level) { _level = std::min(levelMax, level); }

void DailyReward::levelup() {
    if (!fCanLevel()) return;
    setLevel(_level + 1);
    _dateLevelled = TimeHelper::getDateNow().value_or(0);
}

void DailyReward::addLevel(int n) { setLevel(_level + n); }

void DailyReward::resetPermanent() {
    setLevel(1);
    _dateLevelled = TimeHelper::getDateNow().value_or(0);
}

bool DailyReward::fShow() const {
    return _dateLevelled == 0 || TimeHelper::fDifferentDay(_dateLevelled, TimeHelper::getDateNow());
}

std::string DailyReward::getName() const { return LS("dailystone.title", _level); }

void DailyReward::collect() { Player::inst().addDailyRewardLevel(_level, _fPermanent); }
