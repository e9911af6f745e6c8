#pragma once
#include <optional>

#include "special/halloween/ClickModifier.h"
#include "special/halloween/MeterGauge.h"

// The Zombie's mini game, shared by the Cthulhus that fight with it: arrows climb a meter at the
// left of the fight screen, and a tap is worth the band of the arrow nearest the hot band (see
// MeterGauge). Its upgrades add arrows, raise the hot multiplier and speed the arrows up. Auto taps
// neither use nor spend the meter, and without a meter on screen a tap is worth 1.
class ClickModifierMeter : public ClickModifier {
public:
    static constexpr int carrowStart = 1;
    static constexpr double multiplierStart = 40;
    static constexpr double randomSpeedStart = 0.05;

    ClickModifierMeter() : ClickModifier(ClickModKind::Meter) {}

    int carrow() const { return _carrow; }
    double multiplierHotspot() const { return _multiplier; }
    double randomSpeed() const { return _randomSpeed; }

    // The meter shown by a fight screen, made afresh from the current values; an upgrade of the
    // arrows or their speed makes it afresh again, one of the multiplier changes it in place.
    MeterGauge& setupMeter();
    // Which set-up the meter now shown is; a later set-up, by the screen of a Cthulhu sharing the
    // modifier, is another.
    int idMeter() const { return _idMeter; }
    // Taken away with the fight screen's mini game, unless a later set-up has made it since.
    void dropMeter(int idMeter);
    void dropMeter() { dropMeter(_idMeter); }
    MeterGauge* meter() { return _meter ? &*_meter : nullptr; }

    void onTouchBefore() override;
    double getMultiplier() override { return _meter ? _meter->getValue(true) : 1; }
    void reset() override;

protected:
    // "Lengthen Scope", "Brain Splatter" and "Steady Aim", in that order.
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override;

private:
    void rebuildMeter();

    int _carrow = carrowStart;
    double _multiplier = multiplierStart;
    double _randomSpeed = randomSpeedStart;
    std::optional<MeterGauge> _meter;
    int _idMeter = 0;
};
