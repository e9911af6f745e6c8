/*
 * Applies an event's own rules to taps, experience and levels. addXP() puts experience into the
 * resource, and getLevel() later notices the rise and hands out the bonuses, so asking for the
 * current level can change state.
 */
#include "special/ClickHelperSpecial.h"

#include <cmath>
#include <string>

#include "data/Kresource.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/MathH.h"
#include "helpers/PlayerNotices.h"
#include "special/SpecialPlayer.h"

ClickHelperSpecial::ClickHelperSpecial(Kresource& kresourceXP, SpecialPlayer& specialplayer)
    : ClickHelper(kresourceXP), _specialplayer(&specialplayer) {}

ClickResult& ClickHelperSpecial::onDoAction(double, bool) {
    _clickresult.setData(true);
    return _clickresult;
}

void ClickHelperSpecial::addXP(double value, bool fIncludeMultiplier) {
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (fXPLock || !(value > 0)) return;
    if (fIncludeMultiplier) value *= _specialplayer->percentXPBoostPermanent;
    kresourceXP().harvestValue(value);
}

double ClickHelperSpecial::getLevel(double experience, bool) {
    const double current = kresourceXP().getValue();
    if (experience == -1) experience = current;
    const double level = getLevelInternal(experience);
    // A question about some other experience, or a level that is not finite, leaves the remembered
    // level alone.
    if (experience != current || !std::isfinite(level)) return level;
    const double levelPrev = _levelPrev;
    // Stored before the bonuses are given, so a nested call to getLevel() does not grant them
    // again. The first call finds -1 and only sets the starting point; going from level 3 to 5
    // later grants 4 and 5.
    _levelPrev = level;
    if (levelPrev == -1 || level <= levelPrev || fLevelCheckLocked()) return level;
    const int n = MathH::toInteger<int>(level);
    for (int gained = MathH::toInteger<int>(levelPrev) + 1; gained <= n; ++gained) _specialplayer->addLevelBonus(gained);
    Dispatcher::dispatch(hub::levelChange, {.level = n, .fWork = false});
    PlayerNotices::get().bottomNotice("You're now Level " + std::to_string(n) + "!");
    return level;
}

double ClickHelperSpecial::getDExpLevelNext() {
    // Uses getLevelInternal() because getLevel() could grant bonuses here.
    const int level = MathH::toInteger<int>(getLevelInternal(kresourceXP().getValue()));
    return getExpForLevel(level + 1) - getExpForLevel(level);
}
