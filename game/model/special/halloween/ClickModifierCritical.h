#pragma once
#include <optional>

#include "special/halloween/ClickModifier.h"

class MonsterRandom;

// A target that pops up on the monster: where, as shares of the touch area's width and height
// (always within its middle 60%), and how long it stays.
struct CriticalTarget {
    double fx = 0;
    double fy = 0;
    double secondsLife = 0;
    bool operator==(const CriticalTarget&) const = default;
};

// The Skeleton's mini game, and the first of every Cthulhu: now and then a target pops up on the
// monster, and the tap that hits it before it vanishes is a critical hit. Its upgrades raise the
// odds, the multiplier and how long a target stays. Auto taps neither use nor spend a critical.
class ClickModifierCritical : public ClickModifier {
public:
    static constexpr double chanceStart = 0.1;
    static constexpr double multiplierStart = 10;
    static constexpr double secondsLifeStart = 1;

    ClickModifierCritical() : ClickModifier(ClickModKind::Critical) {}

    // The odds that a target pops up at a tick of the shared one-second timer; at 1 or more, at
    // every tick.
    double chance() const { return _chance; }
    double multiplierCritical() const { return _multiplier; }
    double secondsLife() const { return _secondsLife; }
    bool fCriticalPending() const { return _pointCritical.has_value(); }

    // One tick while a fight screen shows the modifier: a new target, or none.
    std::optional<CriticalTarget> rollTarget(MonsterRandom& random) const;
    // The player hit a live target at point (the popup's point, in the touch area's units): the
    // next manual tap that reaches the modifiers, blocked or not, is critical.
    void onTargetHit(TapPoint point);

    std::optional<TapPoint> getPointOverride() const override { return _pointCritical; }
    void onTouchBefore() override;
    double getMultiplier() override { return fCriticalPending() ? _multiplier : 1; }
    void onTouchAfter() override { _pointCritical.reset(); }
    void reset() override;

protected:
    // "Dead Eye", "Hollow Point" and "Steady Aim", in that order.
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override;

private:
    double _chance = chanceStart;
    double _multiplier = multiplierStart;
    double _secondsLife = secondsLifeStart;
    std::optional<TapPoint> _pointCritical;
};
