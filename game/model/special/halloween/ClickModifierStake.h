#pragma once
#include <optional>

#include "special/halloween/ClickModifier.h"

class MonsterRandom;

// The Vampire's mini game, shared by Shadow Cthulhu and Cthulhu Forever: now and then a stake
// shows up around a wandering heart; flung at it like a slingshot (ClickModifierStakeFlight), a
// stake crossing the heart's inner disc makes the next tap worth the full stake multiplier, one
// crossing its grey ring half of it. The multiplier waits, on any screen that sets the modifier
// up, until a manual tap spends it; auto taps neither use nor spend it. Its upgrades speed the
// stakes up, raise their odds and their multiplier, and enlarge the heart.
class ClickModifierStake : public ClickModifier {
public:
    static constexpr double chanceStart = 0.05;
    static constexpr double speedStart = 10;
    static constexpr double multiplierStart = 150;
    static constexpr double radiusStart = 1;
    // The heart's discs at size factor 1, and its home in the touch area, in layout units.
    static constexpr double diameterInside = 50;
    static constexpr double diameterOutside = 100;
    static constexpr double xHome = 360;
    static constexpr double yHome = 500;
    // A stake stands this far from the home; the heart wanders on a circle this wide around it,
    // one leg in secondsLeg.
    static constexpr double radiusStand = 380;
    static constexpr double radiusWander = 240;
    static constexpr double secondsLeg = 1.3;
    // How long an untouched stake stands, and how long one rests where it crossed.
    static constexpr double secondsStand = 10;
    static constexpr double secondsStopped = 1;

    ClickModifierStake() : ClickModifier(ClickModKind::Stake) {}

    // The odds that a stake shows up at a tick of the shared one-second timer.
    double chance() const { return _chance; }
    double speedStake() const { return _speed; }
    double multiplierStake() const { return _multiplier; }
    // The heart's size factor: its discs are diameterInside and diameterOutside times it.
    double radius() const { return _radius; }
    // What the next manual tap is multiplied by: 1, the full stake multiplier or half of it.
    double multiplierCurrent() const { return _multiplierCurrent; }

    // One tick while a fight screen shows the modifier: the angle (radians) around the heart's
    // home at which a stake shows up, or none.
    std::optional<double> rollStake(MonsterRandom& random) const;
    // A stake crossed the heart's line distance (layout units) from its centre: inside the inner
    // disc the next tap waits for the full multiplier, inside the ring for half of it, and a miss
    // leaves what waits. What waits now.
    double onStakeCrossed(double distance);

    void onTouchBefore() override;
    double getMultiplier() override { return _multiplierCurrent; }
    void onTouchAfter() override { _multiplierCurrent = 1; }
    // The starting values; the waiting multiplier stays.
    void reset() override;

protected:
    // "Quick Hands", "Stake Production", "Sharpen Spikes" and "Enlarged Heart", in that order.
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override;

private:
    double _chance = chanceStart;
    double _speed = speedStart;
    double _multiplier = multiplierStart;
    double _radius = radiusStart;
    double _multiplierCurrent = 1;
};
