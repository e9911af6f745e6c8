/*
 * Runs a collect-and-fire bonus: random rolls drop pieces, collected pieces raise a count, and a
 * full count lets the caller start a timed multiplier. A drop blocks further drops until the
 * caller reports it lost or collected. Starting the bonus empties the count and schedules its end
 * through the dispatcher's delayed call, while a token shared with that call keeps repeated starts
 * from adding a second end. Upgrades alter the need, odds, multiplier and duration in place, and
 * listeners learn of count and bonus changes through events.
 */
#include "special/halloween/ClickModifierBurst.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/Kresource.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCRes.h"
#include "helpers/Dispatcher.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/MonsterRandom.h"

namespace {

constexpr const char* keyCount = "cPieceCurrent";
constexpr double costStart = 50'000;
constexpr double multiplierMax = 10'000;
constexpr double secondsBonusMax = 60;
// A piece starts within the middle 60% of the stage's width.
constexpr double shareMargin = 0.2;
constexpr double shareSpan = 0.6;

std::string textWhole(double value) { return std::to_string(std::llround(value)); }
std::string textHalfUp(double value) { return std::to_string(static_cast<long long>(std::floor(value + 0.5))); }

void later(double seconds, std::function<void()> call) {
    // Without a hook the call is dropped, not run at once.
    if (const auto& delayed = Dispatcher::hooks().delayedCall) delayed(seconds, std::move(call));
}

std::unique_ptr<UpgradeItemMonster> makeUpgrade(std::string name, std::string stEffect, std::function<void()> effect,
                                                std::function<std::string()> functionStCurrent,
                                                std::function<bool()> functionMax, std::unique_ptr<CostIncreaser> rule) {
    return std::make_unique<UpgradeItemMonster>(
        std::move(name), UpgradeItem::Effects{std::make_shared<AttrBBasic>(std::move(stEffect), std::move(effect))},
        std::move(functionStCurrent), std::move(functionMax),
        UpgradeCosts{std::make_shared<AttrCRes>(Kresource::None, costStart)}, std::move(rule));
}

}  // namespace

void ClickModifierBurst::cPieceCurrent(int count) {
    _cPieceCurrent = count;
    changed();
}

std::optional<BurstPieceDrop> ClickModifierBurst::rollPiece(MonsterRandom& random) {
    // The odds are drawn before the blocking conditions are tested, so a blocked tick uses up one
    // random number just as a failed roll does. Moving the test up would change the sequence later
    // rolls see.
    if (random.unit() >= _chance) return std::nullopt;
    // The count is compared with >= because an upgrade can lower the need below pieces already
    // collected, for example 9 held when the need drops to 8.
    if (_fPieceFalling || _fBonus || _cPieceCurrent >= _cPieceNeeded) return std::nullopt;
    _fPieceFalling = true;
    // The second draw happens only for a real drop: a draw of 0.5 gives 0.2 + 0.5 * 0.6 = 0.5,
    // mid-stage. The current count serves as the slice index, since slices count from 0.
    return BurstPieceDrop{shareMargin + random.unit() * shareSpan, _cPieceCurrent, _cPieceNeeded};
}

void ClickModifierBurst::onPieceLost() { _fPieceFalling = false; }

void ClickModifierBurst::addPieceCollected() {
    _fPieceFalling = false;
    cPieceCurrent(_cPieceCurrent + 1);
}

void ClickModifierBurst::startBonus(double secondsClock) {
    playSound(ksoundBonusStart);
    _fBonus = true;
    // While an end is pending, a repeated start keeps the first start time and length, so the
    // displayed fraction stays in step with the scheduled end.
    if (!_endPending) {
        _secondsClockStart = secondsClock;
        // The length is copied because a Fuel Canister level may raise _secondsBonus during the
        // bonus. With 10 copied, 4 seconds in leaves 1 - 4 / 10 = 0.6 whatever is bought
        // meanwhile.
        _secondsBonusRunning = _secondsBonus;
        _endPending = std::make_shared<int>(0);
        // The call holds the token weakly and tests it before touching this, so it does nothing
        // once the modifier is destroyed and the token with it.
        later(_secondsBonus, [this, pending = std::weak_ptr<int>(_endPending)] {
            if (pending.lock()) endBonus();
        });
    }
    // Comes after the bonus flag is set, so listeners to the change event see the empty count and
    // the running bonus together.
    cPieceCurrent(0);
}

double ClickModifierBurst::fractionBonusLeft(double secondsClock) const {
    if (!_fBonus || _secondsBonusRunning <= 0) return 0;
    return std::clamp(1 - (secondsClock - _secondsClockStart) / _secondsBonusRunning, 0.0, 1.0);
}

void ClickModifierBurst::endBonus() {
    // Dropped before listeners are told, so a startBonus made in response schedules a new end.
    _endPending.reset();
    _fBonus = false;
    playSound(ksoundBonusEnd);
    changed();
}

void ClickModifierBurst::changed() { _events.dispatchEventWith(plat::events::kChange); }

void ClickModifierBurst::reset() {
    ClickModifier::reset();
    _cPieceNeeded = cPieceNeededStart;
    _cPieceCurrent = 0;
    _chance = chanceStart;
    _multiplier = multiplierStart;
    _secondsBonus = secondsBonusStart;
    changed();
}

std::vector<std::unique_ptr<UpgradeItemMonster>> ClickModifierBurst::makeRgUpgradeItem(const CostIncreaserLadder& ladder) {
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
    rgupgradeitem.push_back(makeUpgrade(
        "Technician", "Decrease pieces needed by 1",
        [this] {
            --_cPieceNeeded;
            later(secondsNeedShown, [this] { _events.dispatchEventWith(kNeedShown); });
        },
        [this] { return std::to_string(_cPieceNeeded); }, [this] { return _cPieceNeeded <= cPieceNeededLeast; },
        std::make_unique<CostIncreaserMultHallow>(ladder, 7, 2)));
    // The chance is rounded up to a whole percent: 0.05 becomes 0.06, then 7.2 rounds up to 0.08.
    // The last step may pass 1, which still works as a drop at every permitted tick.
    rgupgradeitem.push_back(makeUpgrade(
        "Scavenger", "Increase Chance to see piece by 20%", [this] { _chance = std::ceil(_chance * 100 * 1.2) / 100; },
        [this] { return textHalfUp(_chance * 100) + "%"; }, [this] { return _chance >= 1; },
        std::make_unique<CostIncreaserMultHallow>(ladder, 3)));
    // Rounding up keeps the multiplier whole and makes small values grow: 3 becomes 4, then 5,
    // then 6.
    rgupgradeitem.push_back(makeUpgrade(
        "Flame Potency", "Increase Bonus Multiplier by 20%", [this] { _multiplier = std::ceil(_multiplier * 1.2); },
        [this] { return textWhole(_multiplier) + "x"; }, [this] { return _multiplier >= multiplierMax; },
        std::make_unique<CostIncreaserMultHallow>(ladder, 3)));
    // The limit tests the value already reached and does not cap the next one: 58 is still below
    // 60, and one more level makes it 70.
    rgupgradeitem.push_back(makeUpgrade(
        "Fuel Canister", "Increase Bonus time by 20%", [this] { _secondsBonus = std::ceil(_secondsBonus * 1.2); },
        [this] { return textWhole(_secondsBonus) + " seconds"; }, [this] { return _secondsBonus >= secondsBonusMax; },
        std::make_unique<CostIncreaserMultHallow>(ladder, 4, 6)));
    return rgupgradeitem;
}

void ClickModifierBurst::writeOwnKeys(SaveObject& record) const { record[keyCount] = _cPieceCurrent; }

std::string ClickModifierBurst::checkOwnKeys(const SaveObject& record) const {
    const auto it = record.find(keyCount);
    if (it == record.end()) return {};
    // The bound is the starting need, not the current one, because the check runs before the
    // record's upgrades are replayed. The integer test and the range also make the later get<int>
    // valid.
    const bool fCount = it->is_number_integer() && *it >= 0 && *it <= cPieceNeededStart;
    return fCount ? std::string() : std::string(keyCount) + " is not a count of pieces from 0 to 10";
}

void ClickModifierBurst::loadOwnKeys(const SaveObject& record) {
    // Uses the setter so that listeners hear of the loaded count; the upgrades are already
    // replayed, so the need is up to date by then.
    if (const auto it = record.find(keyCount); it != record.end()) cPieceCurrent(it->get<int>());
}
