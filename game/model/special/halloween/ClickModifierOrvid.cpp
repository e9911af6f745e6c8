/*
 * Rolls, stores and eats a six-slot pie whose slices add up to a timed tap multiplier. A slice
 * passes from rollDrop through drawSlice to addMultiplier, and onPieShown then starts the wait
 * before a full pie is eaten. From there startBonus and endBonus run on delayed calls, handing
 * over through the _fFull and _fBonus flags that rollDrop and onPieShown also consult. Upgrades
 * change the odds, base multiplier, bonus length and rarity, while only the uneaten slices go into
 * this class's own save key.
 */
#include "special/halloween/ClickModifierOrvid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "helpers/Dispatcher.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterRandom.h"

namespace {

// The key in saved records: with another text here, checkOwnKeys and loadOwnKeys would take
// existing records for ones without slices.
constexpr const char* keySlices = "rgmultiplierCurrent";
constexpr double costStart = 2'500'000'000'000'000;
constexpr double chanceMax = 1;
constexpr double multiplierMax = 10'000;
constexpr double secondsBonusMax = 60;
constexpr double rarityMax = 10;

std::string textRounded(double value) { return std::to_string(std::llround(value)); }

// Raised by a fifth, then up to the next hundredth.
double raisedHundredths(double value) { return std::ceil(value * 100 * 1.2) / 100; }

// The slot a record's key names, or none for a key that is not one of "0" to "5".
std::optional<int> slotOf(const std::string& key) {
    // The length test comes first, so an empty key is never indexed and longer ones such as "05"
    // or "10" are refused.
    if (key.size() != 1 || key[0] < '0' || key[0] >= '0' + ClickModifierOrvid::cSlot) return std::nullopt;
    return key[0] - '0';
}

// Whole numbers only, so that the cast to long long on loading loses nothing; the finite test
// turns away infinity and NaN before the comparisons.
bool fSliceMultiplier(double multiplier) {
    return std::isfinite(multiplier) && multiplier == std::floor(multiplier) && multiplier >= 1 &&
           multiplier <= static_cast<double>(ClickModifierOrvid::multiplierSliceMax);
}


// Tripled every six levels along the ladder.
std::unique_ptr<CostIncreaser> costRule(const CostIncreaserLadder& ladder) {
    return std::make_unique<CostIncreaserMultHallow>(ladder, 3, 6);
}
}  // namespace

ClickModifierOrvid* ClickModifierOrvid::of(const Kmonster& kmonster) {
    for (ClickModifier* clickmod : kmonster.getRgClickMod())
        if (auto* orvid = dynamic_cast<ClickModifierOrvid*>(clickmod)) return orvid;
    return nullptr;
}

// The rarity stretches the draw, so higher tiers come up more often: a random 0.5 gives tier 2 at
// rarity 1, but at rarity 2 it becomes 1.0 and gives tier 4. Products above 1 simply stay in tier
// 4.
int ClickModifierOrvid::tierAt(double x) {
    if (x < 0.5) return 1;
    if (x < 0.75) return 2;
    if (x < 0.92) return 3;
    return 4;
}

// With a base of 3, tier 2 gives 4.5 and so 4, and tier 3 gives 7.5 and so 7. A tier outside 1 to
// 4 is clamped to the nearest one, which keeps the table index in range.
long long ClickModifierOrvid::multiplierOf(int tier, double multiplierBase) {
    static constexpr double rgfactor[] = {1, 1.5, 2.5, 4};
    const double factor = rgfactor[std::clamp(tier, 1, 4) - 1];
    return static_cast<long long>(std::trunc(factor * multiplierBase));
}

ClickModifierOrvid::Phase ClickModifierOrvid::phase() const {
    // The two flags are never set together: startBonus clears _fFull before it sets _fBonus, and
    // onPieShown does not set _fFull during a bonus.
    if (_fBonus) return Phase::Bonus;
    return _fFull ? Phase::Full : Phase::Collecting;
}

double ClickModifierOrvid::fractionBonusLeft() const {
    // The length is 0 until a first bonus has started, so this test also keeps the division below
    // from dividing by zero.
    if (!_fBonus || _secondsBonusLength <= 0) return 0;
    // With a length of 10 s, 4 s after the start gives 1 - 0.4 = 0.6. The clamp covers a frame
    // clock that has passed the end before endBonus has run.
    return std::clamp(1 - (secondsFrameClock() - _secondsBonusStarted) / _secondsBonusLength, 0.0, 1.0);
}

std::optional<int> ClickModifierOrvid::rollDrop(MonsterRandom& random) {
    if (random.unit() >= _chance) return std::nullopt;
    // The slot is drawn from all six, not just the empty ones, and a taken slot yields nothing.
    // With five slots filled, only a draw of the last one throws a slice, so the pie fills more
    // slowly towards its end. The min keeps a draw of exactly 1 inside the range.
    const int slot = std::min(static_cast<int>(std::floor(random.unit() * cSlot)), cSlot - 1);
    if (_rgmultiplier.contains(slot) || _fSliceInFlight || _fBonus || _fFull ||
        _rgmultiplier.size() >= static_cast<std::size_t>(cSlot))
        return std::nullopt;
    // Blocks further throws until addMultiplier accepts the slice or onSliceLost is called, so
    // whoever receives a slot must end in one of the two.
    _fSliceInFlight = true;
    return slot;
}

PieSlice ClickModifierOrvid::drawSlice(MonsterRandom& random) const {
    const int tier = tierAt(random.unit() * _rarity);
    return {tier, multiplierOf(tier, _multiplier)};
}

// A refusal leaves the slice in flight, so the caller still has to report it lost. Filling the
// sixth slot does not start the eating; that waits for onPieShown.
bool ClickModifierOrvid::addMultiplier(int slot, long long multiplier) {
    if (slot < 0 || slot >= cSlot || _rgmultiplier.contains(slot) || !fSliceMultiplier(static_cast<double>(multiplier)))
        return false;
    _rgmultiplier[slot] = multiplier;
    _fSliceInFlight = false;
    return true;
}

void ClickModifierOrvid::onPieShown() {
    // Several screens may report the same pie, and these flags keep a second report from
    // scheduling a second startBonus.
    if (_rgmultiplier.size() < static_cast<std::size_t>(cSlot) || _fFull || _fBonus) return;
    _fFull = true;
    _events.dispatchEventWith(kFull);
    later(secondsFullToBonus, [](ClickModifierOrvid& self) { self.startBonus(); });
}

void ClickModifierOrvid::startBonus() {
    _fFull = false;
    // A reset while the pie waited emptied it: there is nothing to eat.
    if (_rgmultiplier.size() < static_cast<std::size_t>(cSlot)) {
        _events.dispatchEventWith(kBonusEnd);
        return;
    }
    _fBonus = true;
    playSound(ksoundEating);
    // The sum is taken now because the slices are cleared below. At a base of 2 the tiers are
    // worth 2, 3, 5 and 8, so three slices of tier 1 and one each of the others make 22.
    _bonusTotal = 0;
    for (const auto& [slot, multiplier] : _rgmultiplier) _bonusTotal += static_cast<double>(multiplier);
    if (!_fEndPending) {
        _fEndPending = true;
        _secondsBonusStarted = secondsFrameClock();
        // The length is copied, so a "Metabolic Reduction" bought during the bonus changes neither
        // its end nor the scale of fractionBonusLeft.
        _secondsBonusLength = _secondsBonus;
        later(_secondsBonusLength, [](ClickModifierOrvid& self) { self.endBonus(); });
    }
    // Raised before the slices are cleared, so listeners can still read them from
    // rgmultiplierCurrent.
    _events.dispatchEventWith(kBonusStart);
    _rgmultiplier.clear();
}

void ClickModifierOrvid::endBonus() {
    // The state is put back before the event goes out, so a listener that asks for the phase or
    // the multiplier finds the bonus over.
    _fEndPending = false;
    _fBonus = false;
    _bonusTotal = 0;
    playSound(ksoundBurp);
    _events.dispatchEventWith(kBonusEnd);
}

void ClickModifierOrvid::later(double seconds, std::function<void(ClickModifierOrvid&)> call) {
    const auto& delayed = Dispatcher::hooks().delayedCall;
    if (!delayed) return;
    // The raw this is used only while _alive still exists. That pointer is a member and goes with
    // the object, so a call that comes due later finds the weak pointer empty and does nothing.
    delayed(seconds, [this, alive = std::weak_ptr<int>(_alive), call = std::move(call)] {
        if (alive.lock()) call(*this);
    });
}

void ClickModifierOrvid::reset() {
    ClickModifier::reset();
    _chance = chanceStart;
    _multiplier = multiplierStart;
    _secondsBonus = secondsBonusStart;
    _rarity = rarityStart;
    // The phase flags stay as they are, because delayed calls already under way still have to
    // arrive and clear them.
    _rgmultiplier.clear();
}

std::vector<std::unique_ptr<UpgradeItemMonster>> ClickModifierOrvid::makeRgUpgradeItem(const CostIncreaserLadder& ladder) {
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
    rgupgradeitem.push_back(makeUpgradeItem(
        "Efficient Baker", "Increase Chance to see piece by 20%", [this] { _chance = raisedHundredths(_chance); },
        [this] { return textRounded(_chance * 100) + "%"; }, [this] { return _chance >= chanceMax; },
        costStart, costRule(ladder)));
    // Rounding up to a whole number makes every level count: 2 goes to 3 rather than 2.4, then to
    // 4, 5, 6 and 8.
    rgupgradeitem.push_back(makeUpgradeItem(
        "Fruit Injection", "Increase Bonus Multiplier by 20%", [this] { _multiplier = std::ceil(_multiplier * 1.2); },
        [this] { return textRounded(_multiplier) + "x"; }, [this] { return _multiplier >= multiplierMax; },
        costStart, costRule(ladder)));
    // The limit is tested but the effect does not clamp to it: 58 seconds is still below 60, and
    // the next level makes it 70.
    rgupgradeitem.push_back(makeUpgradeItem(
        "Metabolic Reduction", "Increase Bonus time by 20%", [this] { _secondsBonus = std::ceil(_secondsBonus * 1.2); },
        [this] { return textRounded(_secondsBonus) + " seconds"; }, [this] { return _secondsBonus >= secondsBonusMax; },
        costStart, costRule(ladder)));
    rgupgradeitem.push_back(makeUpgradeItem(
        "Ingredient Import", "Pie Rarity boost by 20%", [this] { _rarity = raisedHundredths(_rarity); },
        [this] { return textRounded(_rarity * 100) + "%"; }, [this] { return _rarity > rarityMax; },
        costStart, costRule(ladder)));
    return rgupgradeitem;
}

// Neither the phase nor a running bonus is written, so a full pie that is loaded waits for
// onPieShown before it is eaten.
void ClickModifierOrvid::writeOwnKeys(SaveObject& record) const {
    SaveObject slices = SaveObject::object();
    for (const auto& [slot, multiplier] : _rgmultiplier) slices[std::to_string(slot)] = multiplier;
    record[keySlices] = std::move(slices);
}

// An empty text means that the key is in order, and a record without it passes too. Values are
// read as doubles, so 3.0 is accepted and 2.5 is not.
std::string ClickModifierOrvid::checkOwnKeys(const SaveObject& record) const {
    const auto it = record.find(keySlices);
    if (it == record.end()) return {};
    if (!it->is_object()) return std::string(keySlices) + " is not a map";
    for (const auto& [key, value] : it->items()) {
        if (!slotOf(key)) return std::string(keySlices) + ": \"" + key + "\" is not a slot from 0 to 5";
        if (!value.is_number() || !fSliceMultiplier(value.get<double>()))
            return std::string(keySlices) + " " + key + ": not a slice's multiplier";
    }
    return {};
}

// The record must have passed checkOwnKeys: the slot is dereferenced here without a test, and the
// value is cast as it is.
void ClickModifierOrvid::loadOwnKeys(const SaveObject& record) {
    const auto it = record.find(keySlices);
    if (it == record.end()) return;
    for (const auto& [key, value] : it->items()) _rgmultiplier[*slotOf(key)] = static_cast<long long>(value.get<double>());
}
