/*
 * Keeps the score of the kid-catching game and turns it into click multipliers. A catch raises the
 * count and arms a one-time multiplier that getMultiplier() hands out; a full count starts the
 * timed bonus, which then takes precedence in the multiplier, the label and the fill. Upgrades
 * change the chance, the need and the rewards, and a lowered need is checked against the count a
 * moment later. The last three methods write, check and load the count.
 */
#include "special/halloween/ClickModifierKrampus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCRes.h"
#include "helpers/Dispatcher.h"
#include "special/halloween/CostIncreaserMult.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterRandom.h"

namespace {

constexpr double chanceMax = 1;
constexpr double multiplierMax = 10'000;
constexpr int kidsNeededMin = 2;
constexpr double secondsBonusMax = 60;
constexpr double costStart = 100;

}  // namespace

ClickModifierKrampus::ClickModifierKrampus() : ClickModifierTimedBonus(ClickModKind::Krampus) {
    _multiplierBonus = multiplierBonusStart;
    _secondsBonus = secondsBonusStart;
}

// The draw comes first in the condition, so a number is used up on each call, also during a bonus.
bool ClickModifierKrampus::fKidFalls(MonsterRandom& random) const { return random.unit() < _chanceKid && !fBonus(); }

void ClickModifierKrampus::catchKid() {
    playSound(ksoundCatch);
    addPieceCollected();
    _fCatchPending = true;
}

void ClickModifierKrampus::addPieceCollected() {
    ++_kidCount;
    // At least, not equal, because Jail Break can bring the need down to or below the count.
    if (_kidCount >= _kidsNeeded) startBonus(ksoundBonusStart);
    else events().dispatchEventWith(eventCount);
}

std::string ClickModifierKrampus::stCatch() const {
    // Without a monster the factor is 1; with a kid multiplier of 5 and a factor of 2 the label
    // reads "10x".
    const double factor = kmonster() ? kmonster()->multiplierClick() : 1;
    return Kfont::formatInteger(_multiplierKid * factor) + "x";
}

std::string ClickModifierKrampus::stLabel() const {
    if (fBonus()) return Kfont::formatInteger(_multiplierBonus) + "x!";
    return std::to_string(_kidCount) + " / " + std::to_string(_kidsNeeded);
}

double ClickModifierKrampus::fractionFill() const {
    if (fBonus()) return fractionBonusLeft();
    // Keeps the division below from a zero need.
    if (_kidsNeeded <= 0) return 1;
    // 5 kids of 20 fill 0.25. The clamp matters when the need has dropped below the count and the
    // bonus has not begun yet.
    return std::clamp(static_cast<double>(_kidCount) / _kidsNeeded, 0.0, 1.0);
}

double ClickModifierKrampus::getMultiplier() {
    if (fBonus()) return _multiplierBonus;
    if (!_fCatchPending) return 1;
    // Reading uses the catch up, so this is no plain getter: an extra call, say for display, would
    // take the multiplier away from the tap it was meant for.
    _fCatchPending = false;
    return _multiplierKid;
}

void ClickModifierKrampus::afterJailBreak() {
    // A bonus may have begun during the delay; it is neither restarted nor is a new count
    // announced.
    if (fBonus()) return;
    if (_kidCount >= _kidsNeeded) startBonus(ksoundBonusStart);
    else events().dispatchEventWith(eventCount);
}

void ClickModifierKrampus::reset() {
    ClickModifierTimedBonus::reset();
    _chanceKid = chanceKidStart;
    _multiplierKid = multiplierKidStart;
    _kidsNeeded = kidsNeededStart;
    _multiplierBonus = multiplierBonusStart;
    _secondsBonus = secondsBonusStart;
    _kidCount = 0;
    _fCatchPending = false;
}

std::vector<std::unique_ptr<UpgradeItemMonster>> ClickModifierKrampus::makeRgUpgradeItem(const CostIncreaserLadder& /*ladder*/) {
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
    // Worked in whole percents and rounded up: 0.08 becomes 8.8, then 9, so 0.09. The text rounds
    // because a product such as 0.29 * 100 lies just under 29 in binary.
    rgupgradeitem.push_back(makeUpgradeItem(
        "Hide and Seeker", "Increase chance Kid falls by 10%",
        [this] { _chanceKid = std::ceil(_chanceKid * 100 * 1.1) / 100; },
        [this] { return Kfont::formatInteger(std::round(_chanceKid * 100)) + "%"; },
        [this] { return _chanceKid >= chanceMax; }, costStart, std::make_unique<CostIncreaserMult>(2)));
    rgupgradeitem.push_back(makeUpgradeItem(
        "Eviler Children", "Increase Kid Capture multiplier by 10%",
        [this] { _multiplierKid = std::ceil(_multiplierKid * 1.1); },
        [this] { return Kfont::formatInteger(_multiplierKid) + "x"; },
        [this] { return _multiplierKid >= multiplierMax; }, costStart, std::make_unique<CostIncreaserMult>(2)));
    rgupgradeitem.push_back(makeUpgradeItem(
        "Jail Break", "Decrease Kids needed for Bonus by 1",
        [this] {
            _kidsNeeded = std::max(kidsNeededMin, _kidsNeeded - 1);
            // The need drops at once, but the check for a full count waits for a delayed call, so
            // a bonus never starts inside the purchase itself. With 19 kids and the need going
            // from 20 to 19, the bonus starts then.
            later(secondsJailBreakWait, [this] { afterJailBreak(); });
        },
        [this] { return std::to_string(_kidsNeeded); }, [this] { return _kidsNeeded <= kidsNeededMin; }, costStart, std::make_unique<CostIncreaserMult>(5)));
    rgupgradeitem.push_back(makeUpgradeItem(
        "Kid Strength", "Increase Bonus Multiplier by 10%",
        [this] { _multiplierBonus = std::ceil(_multiplierBonus * 1.1); },
        [this] { return Kfont::formatInteger(_multiplierBonus) + "x"; },
        [this] { return _multiplierBonus >= multiplierMax; }, costStart, std::make_unique<CostIncreaserMult>(3)));
    // Rounding up makes 5% worth at least a whole second: 7 becomes 7.35 and then 8.
    rgupgradeitem.push_back(makeUpgradeItem(
        "Kid Stamina", "Increase Bonus time by 5%", [this] { _secondsBonus = std::ceil(_secondsBonus * 1.05); },
        [this] { return Kfont::formatInteger(_secondsBonus) + " seconds"; },
        [this] { return _secondsBonus >= secondsBonusMax; }, costStart, std::make_unique<CostIncreaserMult>(2)));
    return rgupgradeitem;
}

void ClickModifierKrampus::writeOwnKeys(SaveObject& record) const { record[keyKidCount] = _kidCount; }

std::string ClickModifierKrampus::checkOwnKeys(const SaveObject& record) const {
    const auto it = record.find(keyKidCount);
    // A record without the key is accepted, and loading it leaves the count as it is.
    if (it == record.end()) return {};
    // Compared as long long, so a value too big for int is refused before loadOwnKeys() narrows
    // it.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > std::numeric_limits<int>::max())
        return std::string(keyKidCount) + " is not a count of kids";
    return {};
}

void ClickModifierKrampus::loadOwnKeys(const SaveObject& record) {
    // Relies on checkOwnKeys() having passed the record; the type and range are not tested again
    // here.
    if (const auto it = record.find(keyKidCount); it != record.end()) _kidCount = it->get<int>();
}
