/*
 * Works out from the game clock's local time whether the full moon shines, with a running Moon
 * Cookie taking precedence over the hour. The state is computed on demand, so taps and gauge need
 * no timer. The one-second watcher exists for the announcements: it counts down the seconds shown,
 * announces at zero and counts anew. The upgrades change the length and multiplier that those
 * computations read.
 */
#include "special/halloween/ClickModifierTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

#include "data/Kfont.h"
#include "helpers/PlayerNotices.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KsoundHalloween.h"
#include "special/halloween/KstoneHalloween.h"
#include "special/halloween/MonsterEvent.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

namespace {

constexpr int secondsActiveMax = 420;
constexpr double multiplierMax = 10'000;
constexpr double costStart = 100'000'000;
// A tick moves the game clock by a second; more or less than this off it is a jump.
constexpr double dtickJumpSlack = 500;

// A function-local static is built at its first use, so the setter doesn't depend on the order in
// which other statics are initialised. It stays empty until set, which announce checks.
std::function<void()>& functionOfferGenerator() {
    static std::function<void()> function;
    return function;
}


// Tripled every six levels along the ladder.
std::unique_ptr<CostIncreaser> costRule(const CostIncreaserLadder& ladder) {
    return std::make_unique<CostIncreaserMultHallow>(ladder, 3, 6);
}
}  // namespace

void ClickModifierTime::setFunctionOfferGenerator(std::function<void()> function) {
    functionOfferGenerator() = std::move(function);
}

const ClickModifierTime* ClickModifierTime::of(const Kmonster& kmonster) {
    for (const ClickModifier* clickmod : kmonster.getRgClickMod())
        if (const auto* time = dynamic_cast<const ClickModifierTime*>(clickmod)) return time;
    return nullptr;
}

// The clock's milliseconds are floored to whole seconds and broken down in local time: 14:20:05
// gives 20 * 60 + 5 = 1205.
std::optional<int> ClickModifierTime::secondsIntoHour() {
    const std::optional<double> dtickNow = TimeHelper::getDateNow();
    if (!dtickNow) return std::nullopt;
    const auto seconds = static_cast<std::time_t>(std::floor(*dtickNow / 1000));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return std::nullopt;
    return local.tm_min * 60 + local.tm_sec;
}

// Null while no monster is bound, or when the event's player is of another class; callers have to
// check.
SpecialPlayerHalloween* ClickModifierTime::specialplayer() const {
    return kmonster() ? dynamic_cast<SpecialPlayerHalloween*>(&kmonster()->event().specialplayer()) : nullptr;
}

const KstoneHalloweenFullMoon* ClickModifierTime::moonCookie() const {
    const SpecialPlayerHalloween* player = specialplayer();
    const auto* data = player ? dynamic_cast<const SpecialDataHalloween*>(player->getSpecialData()) : nullptr;
    return data ? &data->kstoneFullMoon : nullptr;
}

std::optional<int> ClickModifierTime::secondsCookieLeft() const {
    const KstoneHalloweenFullMoon* cookie = moonCookie();
    if (!cookie || !cookie->fActive()) return std::nullopt;
    // Rounding can give 0 for a cookie that still runs, as with 400 ms left. The optional then
    // still holds a value, so the cookie counts as active.
    return static_cast<int>(std::lround(std::max(0.0, cookie->getDtickLeft()) / 1000));
}

bool ClickModifierTime::fCookieActive() const { return secondsCookieLeft().has_value(); }

bool ClickModifierTime::fActive() const {
    if (fCookieActive()) return true;
    const std::optional<int> seconds = secondsIntoHour();
    // With a length of 60 the seconds 0 to 59 are active and 60 is not. Without a clock the hour's
    // moon counts as off.
    return seconds && *seconds < _secondsActive;
}

int ClickModifierTime::secondsUntilActive() const { return secondsHour - secondsIntoHour().value_or(0); }

int ClickModifierTime::secondsUntilBonusEnd() const {
    if (const std::optional<int> seconds = secondsCookieLeft()) return *seconds;
    // Meaningful during a bonus; outside one it goes negative, which is why secondsToShow asks
    // fActive first.
    return _secondsActive - secondsIntoHour().value_or(0);
}

int ClickModifierTime::secondsToShow() const {
    if (const std::optional<int> seconds = secondsCookieLeft()) return *seconds;
    return fActive() ? secondsUntilBonusEnd() : secondsUntilActive();
}

double ClickModifierTime::fractionFill() const {
    if (fActive()) return 1;
    const double dtickTotal = secondsHour * 1000.0 - _secondsActive * 1000.0;
    const double dtickLeft = secondsUntilActive() * 1000.0;
    // At length 60 the wait is 3540 seconds, so 1830 seconds into the hour 1770 are left and the
    // gauge is half full.
    return std::clamp(1 - dtickLeft / dtickTotal, 0.0, 1.0);
}

void ClickModifierTime::reset() {
    ClickModifier::reset();
    _secondsActive = secondsActiveStart;
    _multiplier = multiplierStart;
}

void ClickModifierTime::onBound() {
    // Binding again must not add a second listener, or each second would be counted twice.
    if (!_subWatch.isActive()) _subWatch = TimerGlobalSeconds::addEventListener([this] { onWatchTick(); });
    restartWatcher();
}

void ClickModifierTime::restartWatcher() {
    // At least one tick, since a cookie about to run out can show 0 seconds while it is still
    // active.
    _cTickWatch = std::max(1, secondsToShow());
    _dtickWatched = TimeHelper::getDateNow();
    _fActiveWatched = fActive();
}

bool ClickModifierTime::fClockJumped() {
    const std::optional<double> dtickNow = TimeHelper::getDateNow();
    // Ticks 1400 ms apart are 400 off and pass; 1600 ms apart are 600 off and count as a jump. If
    // either reading is missing, no jump is reported.
    const bool fJumped = dtickNow && _dtickWatched && std::abs(*dtickNow - *_dtickWatched - 1000) > dtickJumpSlack;
    _dtickWatched = dtickNow;
    return fJumped;
}

void ClickModifierTime::onWatchTick() {
    // This has to run on every tick, because it also stores the reading that the next tick is
    // compared with.
    if (fClockJumped()) {
        if (fActive() != _fActiveWatched) announce();
        restartWatcher();
        return;
    }
    if (--_cTickWatch > 0) return;
    announce();
    restartWatcher();
}

void ClickModifierTime::announce() {
    // A cookie hides the hour's starts and ends. Its own end does get announced, as the watcher
    // counted down its seconds and finds it inactive.
    if (fCookieActive()) return;
    if (fActive()) {
        PlayerNotices::get().bottomNotice(stStart);
        KsoundHalloween::play(ksoundHowl);
        return;
    }
    SpecialPlayerHalloween* player = specialplayer();
    // The seen flag is set only after an offer was made, so an end without an offer function
    // leaves the offer for a later one.
    if (player && !player->fUpsellMoonSeen && !player->fItemCookieBought && functionOfferGenerator()) {
        functionOfferGenerator()();
        player->fUpsellMoonSeen = true;
    }
    PlayerNotices::get().bottomNotice(stEnd);
}

std::vector<std::unique_ptr<UpgradeItemMonster>> ClickModifierTime::makeRgUpgradeItem(const CostIncreaserLadder& ladder) {
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
    // The upgrade callbacks capture this, so the modifier has to outlive the items made here.
    rgupgradeitem.push_back(makeUpgradeItem(
        "Lunar Spell", "Increase Bonus time by 20%",
        [this] {
            // Rounded up, the lengths run 60, 72, 87, 105 and so on. The limit doesn't cut the
            // value: 381 becomes 458, and from there the test holds.
            _secondsActive = static_cast<int>(std::ceil(_secondsActive * 1.2));
            _events.dispatchEventWith(plat::events::kChange);
        },
        [this] { return TimeLeft(_secondsActive * 1000.0).getStringShort(); },
        [this] { return _secondsActive >= secondsActiveMax; }, costStart, costRule(ladder)));
    rgupgradeitem.push_back(makeUpgradeItem(
        "Silver Purity", "Increase Bonus Multiplier by 20%",
        [this] {
            // From 30 this gives 36, then 44 (from 43.2), then 53 (from 52.8).
            _multiplier = std::ceil(_multiplier * 1.2);
            _events.dispatchEventWith(plat::events::kChange);
        },
        [this] { return Kfont::formatInteger(_multiplier) + "x"; }, [this] { return _multiplier >= multiplierMax; },
        costStart, costRule(ladder)));
    return rgupgradeitem;
}
