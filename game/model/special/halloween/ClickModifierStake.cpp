/*
 * Decides when a stake appears and what its crossing of the heart is worth to the next manual tap.
 * rollStake gives the angle, onStakeCrossed turns the distance into a waiting multiplier, and the
 * touch hooks play the hit, then put the multiplier back to 1. Between those steps the only state
 * is _multiplierCurrent; the upgrades change the odds, speed, multiplier and heart size that the
 * steps read.
 */
#include "special/halloween/ClickModifierStake.h"

#include <cmath>
#include <numbers>
#include <string>

#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/MonsterRandom.h"

namespace {

constexpr double costStart = 30'000'000'000;
constexpr double costFactor = 3;
constexpr int costLevelStep = 6;

// Halves go up, so 14.5 shows as 15 and 14.4 as 14.
double halfUp(double value) { return std::floor(value + 0.5); }
std::string textHalfUp(double value) { return std::to_string(static_cast<long long>(halfUp(value))); }

// The upgrades here share one starting cost and one cost rule, so they differ only in their texts,
// effect and limit.
std::unique_ptr<UpgradeItemMonster> makeUpgrade(const CostIncreaserLadder& ladder, std::string name, std::string stEffect,
                                                std::function<void()> effect, std::function<std::string()> functionStCurrent,
                                                std::function<bool()> functionMax) {
    return std::make_unique<UpgradeItemMonster>(
        std::move(name), UpgradeItem::Effects{std::make_shared<AttrBBasic>(std::move(stEffect), std::move(effect))},
        std::move(functionStCurrent), std::move(functionMax),
        UpgradeCosts{std::make_shared<AttrCRes>(Kresource::None, costStart)},
        std::make_unique<CostIncreaserMultHallow>(ladder, costFactor, costLevelStep));
}

}  // namespace

std::optional<double> ClickModifierStake::rollStake(MonsterRandom& random) const {
    // The angle is drawn only when a stake does appear, so a failed roll takes one random number
    // and a successful one takes two.
    if (random.unit() >= _chance) return std::nullopt;
    return random.unit() * 2 * std::numbers::pi;
}

// At radius 1 the limits are 25 and 50 units: a distance of 10 leaves 150 waiting, 25 already
// counts as the ring and leaves 75, and 50 is a miss. Multipliers do not add up, as a new crossing
// replaces what waits.
double ClickModifierStake::onStakeCrossed(double distance) {
    if (distance < diameterInside / 2 * _radius) {
        _multiplierCurrent = _multiplier;
    } else if (distance < diameterOutside / 2 * _radius) {
        _multiplierCurrent = _multiplier / 2;
    }
    return _multiplierCurrent;
}

void ClickModifierStake::onTouchBefore() {
    // The hit sounds for a full crossing only, not for the ring's half. Exact comparison works
    // because onStakeCrossed copies _multiplier unchanged, and it has to happen before
    // onTouchAfter puts the value back to 1.
    if (_multiplierCurrent == _multiplier) playHit();
}

void ClickModifierStake::reset() {
    ClickModifier::reset();
    _chance = chanceStart;
    _speed = speedStart;
    _multiplier = multiplierStart;
    _radius = radiusStart;
}

std::vector<std::unique_ptr<UpgradeItemMonster>> ClickModifierStake::makeRgUpgradeItem(const CostIncreaserLadder& ladder) {
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
    // The speed keeps its fraction and only the text is rounded: 10 goes to 12 and then 14.4,
    // shown as 14.
    rgupgradeitem.push_back(makeUpgrade(
        ladder, "Quick Hands", "Improve Stake Speed by 20%", [this] { _speed *= 1.2; },
        [this] { return Kfont::formatInteger(halfUp(_speed)); }, [this] { return _speed > 100; }));
    // Rounded up to whole hundredths, so 0.05 goes to 0.06 and then, from 7.2 hundredths, to 0.08.
    // The limit does not clamp: 0.48 would still rise to 0.58.
    rgupgradeitem.push_back(makeUpgrade(
        ladder, "Stake Production", "Increase Odds of Stake by 20%", [this] { _chance = std::ceil(_chance * 100 * 1.2) / 100; },
        [this] { return textHalfUp(_chance * 100) + "%"; }, [this] { return _chance >= 0.5; }));
    rgupgradeitem.push_back(makeUpgrade(
        ladder, "Sharpen Spikes", "Increase Crit Multiplier by 20%", [this] { _multiplier = std::ceil(_multiplier * 1.2); },
        [this] { return textHalfUp(_multiplier) + "x"; }, [this] { return _multiplier >= 10'000; }));
    // The first level takes the factor from 1 to 1.05, which widens the inner limit in
    // onStakeCrossed from 25 to 26.25 units; the second, from 110.25 hundredths, gives 1.11.
    rgupgradeitem.push_back(makeUpgrade(
        ladder, "Enlarged Heart", "Enlarge Target radius by 5%", [this] { _radius = std::ceil(_radius * 100 * 1.05) / 100; },
        [this] { return textHalfUp(_radius * 100); }, [this] { return _radius >= 7; }));
    return rgupgradeitem;
}
