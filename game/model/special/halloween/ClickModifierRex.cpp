/*
 * Charges a meteor and spends the charge on one multiplied tap. Taps, work ticks and time away
 * raise the power up to its maximum; summonMeteor then marks a fall, which ends in either land or
 * cancelFall. During land, the _fLanding flag passes the multiplier to the first getMultiplier
 * call and to no other. Changes that the controls show are announced through changed().
 */
#include "special/halloween/ClickModifierRex.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/Kfont.h"
#include "helpers/Dispatcher.h"
#include "special/halloween/CostIncreaserMult.h"
#include "special/halloween/Kmonster.h"

namespace {

constexpr double factorLevel = 1.1;

std::string textValue(double value) { return Kfont::formatInteger(value, nullptr, true); }

}  // namespace

// A full starting charge of 10 x 0.5 = 5 with a click factor of 1 gives 0.1 + 0.1 x 0.699, about
// 0.17. A monster that is missing or not bound counts as a factor of 1.
double ClickModifierRex::getScaleMeteor() const {
    const double clickFactor = kmonster() && kmonster()->fBound() ? kmonster()->multiplierClick() : 1;
    const double scale = 0.1 + 0.1 * std::log10(getMultiplerCurrent() * clickFactor);
    // NaN and minus infinity, from a charge of 0, fall to the least size as well.
    return std::isnan(scale) ? scaleMeteorMin : std::clamp(scale, scaleMeteorMin, scaleMeteorMax);
}

CommandResult<> ClickModifierRex::summonMeteor() {
    if (_power <= 0 || _fFalling) return CommandResult<>::refused({});
    _fFalling = true;
    changed();
    return CommandResult<>::done();
}

void ClickModifierRex::land(const std::function<void()>& functionTap) {
    if (!_fFalling) return;
    // Must be set before functionTap runs, since the tap collects its multiplier through
    // getMultiplier.
    _fLanding = true;
    playSound(ksoundLanding);
    playHit();
    _fFalling = false;
    if (functionTap) functionTap();
    // Clears the flag if the tap never asked for the multiplier, which would otherwise go to a
    // later one.
    _fLanding = false;
    // Only after the tap, which still needs the power for its multiplier; this also wipes any
    // growth that onTouchAfter adds during that tap.
    _power = 0;
    changed();
}

void ClickModifierRex::cancelFall() {
    if (!_fFalling) return;
    _fFalling = false;
    changed();
}

// Reading the multiplier uses it up, so this is not for display; getMultiplerCurrent gives the
// value without side effects.
double ClickModifierRex::getMultiplier() {
    if (!_fLanding) return 1;
    _fLanding = false;
    return getMultiplerCurrent();
}

void ClickModifierRex::grow() {
    // At the maximum there is nothing to announce, so full meteors raise no change event with
    // every tap and tick.
    if (_power >= _powerMax) return;
    _power = std::min(_power + _growth, _powerMax);
    changed();
}

void ClickModifierRex::updateSinceSave(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    // One growth step per second, as with the work tick: from power 3 at growth 1, 4 seconds give
    // 7, while 60 seconds stop at a maximum of 10.
    _power = std::min(_power + _growth * seconds, _powerMax);
    changed();
}

void ClickModifierRex::reset() {
    ClickModifier::reset();
    _power = 0;
    _powerMax = powerMaxStart;
    _growth = growthStart;
    _damageFactor = damageFactorStart;
    _fLanding = false;
    changed();
}

std::vector<std::unique_ptr<UpgradeItemMonster>> ClickModifierRex::makeRgUpgradeItem(const CostIncreaserLadder& /*ladder*/) {
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
    // Unlike the other two upgrades this one does not call changed(), as growth alone alters
    // neither the charge nor its maximum.
    rgupgradeitem.push_back(makeUpgradeItem(
        "Astronomy Research", "Increase Speed of Meteor Growth by 10%", [this] { _growth *= factorLevel; },
        [this] { return textValue(_growth); }, [this] { return _growth >= valueCeiling; },
        500, std::make_unique<CostIncreaserMult>(2)));
    rgupgradeitem.push_back(makeUpgradeItem(
        "Focus Kamehameha", "Increase Max Power of Meteor by 10%",
        [this] {
            _powerMax *= factorLevel;
            changed();
        },
        [this] { return textValue(_powerMax); }, [this] { return _powerMax >= valueCeiling; },
        100, std::make_unique<CostIncreaserMult>(1.5)));
    // From 0.5, the factor first passes 100 at the 56th level, at about 104.
    rgupgradeitem.push_back(makeUpgradeItem(
        "Collision Impact", "Increase Meteor Damage by 10%",
        [this] {
            _damageFactor *= factorLevel;
            changed();
        },
        [this] { return textValue(_damageFactor); }, [this] { return _damageFactor >= damageFactorMax; },
        100, std::make_unique<CostIncreaserMult>(2)));
    return rgupgradeitem;
}

void ClickModifierRex::writeOwnKeys(SaveObject& record) const { record[keyPower] = _power; }

std::string ClickModifierRex::checkOwnKeys(const SaveObject& record) const {
    const auto it = record.find(keyPower);
    if (it == record.end()) return {};
    // The type is tested first, so the value is read as a double only if it is a number. No upper
    // bound is needed here because loadOwnKeys cuts the power to the maximum.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0)
        return std::string("\"") + keyPower + "\" is not a power of 0 or more";
    return {};
}

// The upgrade levels must already be applied, since _powerMax does the cutting: a stored 25 is
// kept if the maximum allows it, but becomes 10 at the starting maximum.
void ClickModifierRex::loadOwnKeys(const SaveObject& record) {
    const auto it = record.find(keyPower);
    if (it == record.end()) return;
    // Never above the maximum that the record's upgrades give.
    _power = std::min(it->get<double>(), _powerMax);
    changed();
}
