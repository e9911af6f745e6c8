/*
 * Turns frame time into taps while the clicker runs. init sets the rate, activate and deactivate
 * switch the clicker and announce it, and advanceTime adds up milliseconds and calls tick for each
 * full interval. The shared timer separately counts idle seconds, which end a run.
 */
#include "helpers/AutoClicker.h"

#include "data/Gconst.h"
#include "helpers/DebugMode.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlayerNotices.h"

namespace {
constexpr double secondsIdleMax = Gconst::dtickDisableAutoClickInactive / 1000;
constexpr double rgdtick[] = {500, 250, 167, 125, 100, 71, 55, 45, 38};
}  // namespace

double AutoClicker::delayForLevel(int level) {
    if (level <= 0) return 0;
    constexpr int cLevel = static_cast<int>(std::size(rgdtick));
    // Levels past the table keep its last rate: level 12 reads index 8, 38 ms.
    return rgdtick[(level < cLevel ? level : cLevel) - 1];
}

void AutoClicker::init(int level) {
    // The idle count joins the shared timer on the first call; a rebuilt timer (a fresh start)
    // takes it again.
    if (!_subSecond.isActive()) _subSecond = TimerGlobalSeconds::addEventListener(onSecond);
    _level = level;
    const bool fWasRunning = _fRunning;
    _fRunning = false;
    _dtickElapsed = 0;
    // The switch in the HUD follows "AutoStarted"; stopping silently would leave it showing on.
    if (fWasRunning) Dispatcher::dispatch(hub::autoStarted, {.fStart = false});
    if (level == 0) return;
    if (DebugMode::fFastClick()) {
        _dtick = 50;
        _fRunning = true;
        return;
    }
    _dtick = delayForLevel(level);
}

void AutoClicker::activate() {
    if (_dtick > 0 && _level > 0) _fRunning = true;
    Dispatcher::dispatch(hub::autoStarted, {.fStart = true});
}

void AutoClicker::deactivate() {
    if (_dtick > 0 && _level > 0) {
        _fRunning = false;
        _dtickElapsed = 0;
    }
    Dispatcher::dispatch(hub::autoStarted, {.fStart = false});
}

void AutoClicker::advanceTime(double seconds) {
    if (!_fRunning || !(seconds > 0) || _dtick <= 0) return;
    _dtickElapsed += seconds * 1000;
    // The remainder carries over, so the rate holds at any frame length: 250 ms at a 100 ms delay
    // gives two taps and leaves 50. A tap may stop the clicker, hence the repeated check.
    while (_fRunning && _dtickElapsed >= _dtick) {
        _dtickElapsed -= _dtick;
        tick();
    }
}

void AutoClicker::tick() {
    fClickFrame = true;
    if (_callbackTreasure) {
        // Runs a copy, since the callback may replace or clear the stored one while it is still
        // executing.
        auto callback = _callbackTreasure;
        callback();
    } else if (_callback) {
        auto callback = _callback;
        callback(true);
    }
    fClickFrame = false;
}

void AutoClicker::onSecond() {
    _secondsInactive += 1;
    if (_fRunning && _secondsInactive > secondsIdleMax) {
        PlayerNotices::get().message("Auto Clicker has been disabled due to inactivity...");
        deactivate();
        _secondsInactive = 0;
    }
}
