/*
 * Counts a span of milliseconds down and words it for display. Each change of the span goes
 * through computeParts, so the public day, hour, minute and second fields match it. Ticks arrive
 * through onSecond while the countdown is joined to the shared timer, and reaching less than one
 * second takes it off again before completion is told.
 */
#include "helpers/TimeLeft.h"

#include <cmath>

#include "app/LangH.h"
#include "helpers/MathH.h"
#include "helpers/NumberText.h"

namespace {

constexpr double kMsDay = 86400000;
constexpr double kMsHour = 3600000;
constexpr double kMsMinute = 60000;

// Ends in a space so that parts can be strung together; the finished text keeps the last one.
std::string part(double count, const char* key) { return toStNumber(count) + " " + LS(key) + " "; }

std::string twoDigits(double count) { return (count < 10 ? "0" : "") + toStNumber(count); }

}  // namespace

TimeLeft::TimeLeft(double dtick, bool fAddListener, std::function<void()> onSecondTick, std::function<void()> onFinish)
    : _onSecond(std::move(onSecondTick)), _onFinish(std::move(onFinish)) {
    setDtick(dtick, fAddListener);
}

TimeLeft::~TimeLeft() { leave(); }

void TimeLeft::setDtick(double dtick, bool fAddListener) {
    _dtick = dtick;
    computeParts();
    _fTick = fAddListener;
    if (fAddListener) join();
}

void TimeLeft::pause() {
    // A countdown not told to tick ignores pausing, and unpause cannot put it on the timer.
    if (!_fTick) return;
    fPaused = true;
    leave();
}

void TimeLeft::unpause() {
    if (!_fTick) return;
    fPaused = false;
    join();
}

void TimeLeft::destroy() { leave(); }

void TimeLeft::removeSecond() {
    _dtick -= 1000;
    computeParts();
}

void TimeLeft::removeSeconds(double cseconds) {
    _dtick -= cseconds * 1000;
    // Parts first, so that listeners of complete read the time that is actually left.
    computeParts();
    if (fNone() && _fTick) {
        leave();
        _events.dispatchEventWith(plat::events::kComplete);
    }
}

void TimeLeft::onSecond() {
    removeSecond();
    _events.dispatchEventWith(plat::events::kChange);
    if (_onSecond) _onSecond();
    // Tested after the listeners ran, so one that sets a longer time keeps the countdown going.
    if (fNone() && _fTick) {
        // Off the timer first, so that the finish callback can start a new countdown with setDtick
        // and join again.
        leave();
        if (_onFinish) _onFinish();
        _events.dispatchEventWith(plat::events::kComplete);
    }
}

void TimeLeft::computeParts() {
    // Below zero (a countdown that overran) every part reads 0: callers only rely on fNone then.
    double d = std::isnan(_dtick) || _dtick < 0 ? 0 : _dtick;
    // 93,784,000 ms split into 1 day, 2 hours, 3 minutes and 4 seconds; a part of a second is
    // dropped.
    days = std::floor(d / kMsDay);
    double rest = std::fmod(d, kMsDay);
    hours = MathH::toInteger<int>(rest / kMsHour);
    rest = std::fmod(rest, kMsHour);
    minutes = MathH::toInteger<int>(rest / kMsMinute);
    rest = std::fmod(rest, kMsMinute);
    seconds = MathH::toInteger<int>(rest / 1000);
}

void TimeLeft::join() {
    // The listener holds this object's address, so it must end with the object; the destructor
    // sees to that.
    if (!_onTimer.isActive()) _onTimer = TimerGlobalSeconds::addEventListener([this] { onSecond(); });
}

void TimeLeft::leave() { _onTimer.reset(); }

std::string TimeLeft::getString(bool fIncludeSeconds) const {
    // Covers anything under a second. Without seconds, a time of 30 s gives an empty text instead.
    if (fNone()) return "Instant";
    std::string st;
    if (days > 0) st += part(days, "time.days.upper");
    if (hours > 0) st += part(hours, "time.hours.upper");
    if (minutes > 0) st += part(minutes, "time.minutes.upper");
    if (fIncludeSeconds && seconds > 0) st += part(seconds, "time.seconds.upper");
    return st;
}

// 47 minutes read as 40. With no full minute left the text is empty, not "Instant".
std::string TimeLeft::getStringTenMinutes() const {
    std::string st;
    if (days > 0) st += part(days, "time.days.upper");
    if (hours > 0) st += part(hours, "time.hours.upper");
    // The test is on the minutes before cutting: 1 to 9 minutes read "0 Minutes".
    if (minutes > 0) st += part(minutes / 10 * 10, "time.minutes.upper");
    return st;
}

std::string TimeLeft::getStringShort() const {
    std::string st;
    // Hours are kept after days even at zero: 1 day, 3 minutes and 4 seconds read "01:00:03:04",
    // while 3 minutes and 4 seconds read "03:04".
    if (days > 0) st += twoDigits(days) + ":" + twoDigits(hours) + ":";
    else if (hours > 0) st += twoDigits(hours) + ":";
    return st + twoDigits(minutes) + ":" + twoDigits(seconds);
}

// The text is the same for any longer span: five days also read "+1 Day".
std::string TimeLeft::getStringReallyShort() const { return days > 0 ? "+1 Day" : getStringShort(); }
