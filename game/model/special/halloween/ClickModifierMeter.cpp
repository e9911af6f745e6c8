/*
 * Holds the arrow gauge the screen shows and the three values it is built from. setupMeter()
 * creates a gauge and onTouchBefore() judges a tap by it. Upgrades and reset() change the values
 * and bring them to a gauge in play, by rebuilding it or through its setter.
 */
#include "special/halloween/ClickModifierMeter.h"

#include <cmath>
#include <string>

#include "special/halloween/CostIncreaserMultHallow.h"

namespace {

// Adding a half before the floor sends 12.5 to 13; the whole number type leaves no decimals in the
// text.
std::string textHalfUp(double value) { return std::to_string(static_cast<long long>(std::floor(value + 0.5))); }

}  // namespace

MeterGauge& ClickModifierMeter::setupMeter() {
    ++_idMeter;
    return _meter.emplace(_carrow, _multiplier, _randomSpeed);
}

void ClickModifierMeter::dropMeter(int idMeter) {
    if (idMeter == _idMeter) _meter.reset();
}

void ClickModifierMeter::rebuildMeter() {
    // The id stays the same, so the screen that set the gauge up can still drop it.
    if (_meter) _meter.emplace(_carrow, _multiplier, _randomSpeed);
}

void ClickModifierMeter::onTouchBefore() {
    // Only the arrow nearest by the gauge's own measure counts, and without a gauge nothing
    // happens.
    if (_meter && MeterGauge::bandAt(_meter->rgarrow()[_meter->iArrowNearest()].y) == MeterGauge::Band::Hot) playHit();
}

void ClickModifierMeter::reset() {
    ClickModifier::reset();
    _carrow = carrowStart;
    _multiplier = multiplierStart;
    _randomSpeed = randomSpeedStart;
    // Last, so that a gauge in play is built from the starting values.
    rebuildMeter();
}

std::vector<std::unique_ptr<UpgradeItemMonster>> ClickModifierMeter::makeRgUpgradeItem(const CostIncreaserLadder& ladder) {
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
    rgupgradeitem.push_back(makeUpgradeItem(
        "Lengthen Scope", "Increase number of Arrows by 1",
        [this] {
            ++_carrow;
            rebuildMeter();
        },
        [this] { return std::to_string(_carrow) + " Arrows"; }, [this] { return _carrow >= 10; }, 3'000'000,
        std::make_unique<CostIncreaserMultHallow>(ladder, 7, 3)));
    rgupgradeitem.push_back(makeUpgradeItem(
        "Brain Splatter", "Increase Multiplier Damage by 20%",
        [this] {
            // Rounded up, so 4 becomes 4.8 and then 5. The gauge has a setter for this value and
            // goes on without a rebuild.
            _multiplier = std::ceil(_multiplier * 1.2);
            if (_meter) _meter->multiplierHotspot(_multiplier);
        },
        [this] { return textHalfUp(_multiplier) + "x"; }, [this] { return _multiplier >= 10'000; }, 3'000'000,
        std::make_unique<CostIncreaserMultHallow>(ladder, 3, 6)));
    rgupgradeitem.push_back(makeUpgradeItem(
        "Steady Aim", "Increase Arrow speed by 20%",
        [this] {
            // Kept as a fraction and shown in percent: 0.2 becomes 0.24, which reads "24%".
            _randomSpeed *= 1.2;
            rebuildMeter();
        },
        [this] { return textHalfUp(_randomSpeed * 100) + "%"; }, [this] { return _randomSpeed >= 0.5; }, 2'000'000,
        std::make_unique<CostIncreaserMultHallow>(ladder, 3, 6)));
    return rgupgradeitem;
}
