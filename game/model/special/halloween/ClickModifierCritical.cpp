/*
 * Rolls for short-lived targets and turns a reported hit into a one-tap multiplier. The stored hit
 * point is the whole pending state: while it is set, the tap hooks supply the popup position, play
 * the hit and return the multiplier, and the hook after the tap clears it. Rolling changes nothing
 * in the modifier, so the caller keeps track of the live target and reports its hit.
 */
#include "special/halloween/ClickModifierCritical.h"

#include <cmath>
#include <string>

#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/MonsterRandom.h"

namespace {

// A target stands within the middle 60% of the touch area each way.
constexpr double shareMargin = 0.2;
constexpr double shareSpan = 0.6;

std::string textWhole(double value) { return std::to_string(std::llround(value)); }

// Rounded to one decimal, without a trailing ".0": 1.11 shows 1.1, 2.01 shows 2.
std::string textTenths(double value) {
    // Rounding to whole tenths first lets a carry reach the integer part: 1.96 gives 20 tenths and
    // shows 2.
    const long long tenths = std::llround(value * 10);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text;
}

}  // namespace

std::optional<CriticalTarget> ClickModifierCritical::rollTarget(MonsterRandom& random) const {
    if (random.unit() >= _chance) return std::nullopt;
    // Separate statements fix the order of the two draws, x before y.
    const double fx = shareMargin + random.unit() * shareSpan;
    const double fy = shareMargin + random.unit() * shareSpan;
    // The target carries its own copy of the lifetime, so a later upgrade affects new targets
    // only.
    return CriticalTarget{fx, fy, _secondsLife};
}

void ClickModifierCritical::onTargetHit(TapPoint point) { _pointCritical = point; }

void ClickModifierCritical::onTouchBefore() {
    // The pending point must survive this call, since getMultiplier still reads it for the same
    // tap.
    if (fCriticalPending()) playHit();
}

void ClickModifierCritical::reset() {
    ClickModifier::reset();
    _chance = chanceStart;
    _multiplier = multiplierStart;
    _secondsLife = secondsLifeStart;
}

std::vector<std::unique_ptr<UpgradeItemMonster>> ClickModifierCritical::makeRgUpgradeItem(
    const CostIncreaserLadder& ladder) {
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
    // Works in whole percents rounded up: 10% becomes 12%, then 14.4 rounds up to 15%.
    rgupgradeitem.push_back(makeUpgradeItem(
        "Dead Eye", "Increase Odds of Critical by 20%", [this] { _chance = std::ceil(_chance * 100 * 1.2) / 100; },
        [this] { return textWhole(_chance * 100) + "%"; }, [this] { return _chance >= 1; }, 100,
        std::make_unique<CostIncreaserMultHallow>(ladder, 4, 6)));
    rgupgradeitem.push_back(makeUpgradeItem(
        "Hollow Point", "Increase Crit Multiplier by 20%", [this] { _multiplier = std::ceil(_multiplier * 1.2); },
        [this] { return textWhole(_multiplier) + "x"; }, [this] { return _multiplier >= 10'000; }, 200,
        std::make_unique<CostIncreaserMultHallow>(ladder, 3, 6)));
    // Rounded up to hundredths. In doubles 100 * 1.1 lands just above 110, so the first level
    // gives 1.11 seconds, not 1.10, and the next 1.23.
    rgupgradeitem.push_back(makeUpgradeItem(
        "Steady Aim", "Increase Crit Live Time by 10% seconds",
        [this] { _secondsLife = std::ceil(_secondsLife * 100 * 1.1) / 100; },
        [this] { return textTenths(_secondsLife) + " seconds"; }, [this] { return _secondsLife >= 5; }, 200,
        std::make_unique<CostIncreaserMultHallow>(ladder, 4, 3)));
    return rgupgradeitem;
}
