/*
 * Gives each Halloween candy its effect on top of the shared use in KstoneSpecial::trigger, which
 * plays the crunch and takes one from the stock. Effects reach the monster on show or the event
 * player through queries that may return null, so each use tests the pointer first. The Moon
 * Cookie is the one with a running state: it starts a timed full moon, and a delayed call ends it.
 */
#include "special/halloween/KstoneHalloween.h"

#include <cmath>

#include "data/Kresource.h"
#include "helpers/Dispatcher.h"
#include "helpers/TimeHelper.h"
#include "special/halloween/ClickModifier.h"
#include "special/halloween/ClickModifierTime.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KsoundHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/UpgradeItemMonster.h"

namespace {

// A factor, not an increment: 1.25 is the 25% named in the descriptions of both Pixie Sticks and
// Candy Corn, so those texts must change with it.
constexpr double multiplierCandy = 1.25;
constexpr double dtickHour = 3'600'000;

// Milliseconds, or zero when the helper has no date to give.
double dtickNow() { return TimeHelper::getDateNow().value_or(0); }

}  // namespace

void KstoneHalloweenClick::trigger() {
    KstoneSpecial::trigger();
    if (Kmonster* kmonster = kmonsterCurrent()) kmonster->multiplyClick(multiplierCandy);
}

void KstoneHalloweenFighter::trigger() {
    KstoneSpecial::trigger();
    if (Kmonster* kmonster = kmonsterCurrent()) kmonster->multiplyWork(multiplierCandy);
}

void KstoneHalloweenFreeUpgrade::trigger() {
    KstoneSpecial::trigger();
    if (SpecialPlayerHalloween* player = specialplayer()) player->setNextUpgradeFree(true);
}

// Refuses while a free upgrade is still pending, because the flag holds only one and a second
// candy would be spent for nothing.
bool KstoneHalloweenFreeUpgrade::fCanTrigger() const {
    const SpecialPlayerHalloween* player = specialplayer();
    return player && !player->fNextUpgradeFree();
}

std::string KstoneHalloweenModUpgrade::getDesc() const {
    return "Upgrade ALL Click Modifiers by " + std::to_string(level) + " levels on current Monster for FREE!";
}

void KstoneHalloweenModUpgrade::trigger() {
    KstoneSpecial::trigger();
    Kmonster* kmonster = kmonsterCurrent();
    // The candy is already taken by this point, so callers ask fCanTrigger before a use.
    if (!kmonster) return;
    for (ClickModifier* clickmod : kmonster->getRgClickMod())
        for (const auto& upgradeitem : clickmod->getRgUpgradeItem()) upgradeitem->buyFree();
}

bool KstoneHalloweenModUpgrade::fCanTrigger() const {
    const Kmonster* kmonster = kmonsterCurrent();
    return kmonster && !kmonster->fCthulhu();
}

void KstoneHalloweenArmorBreak::trigger() {
    if (Kmonster* kmonster = kmonsterCurrent()) kmonster->multiplyArmor(multiplierArmor);
    KstoneSpecial::trigger();
}

bool KstoneHalloweenArmorBreak::fCanTrigger() const {
    const Kmonster* kmonster = kmonsterCurrent();
    // The comparison is strict: armor of exactly 1 already refuses the candy.
    return kmonster && kmonster->valueArmorTrue() > 1;
}

bool KstoneHalloweenSurpriseEgg::fLocked() const {
    const SpecialPlayerHalloween* player = specialplayer();
    // Without a player the egg counts as locked, so random draws skip it.
    return !player || player->iNewGame == 0;
}

Kresource* KstoneHalloweenSurpriseEgg::hatch() {
    Kresource* kresource = Kmonster::getKresourceSpecialRandom();
    if (kresource) kresource->harvestValue(1);
    return kresource;
}

void KstoneHalloweenFullMoon::trigger() {
    // The length is read at the moment of use, so a Werewolf moon that lasts longer makes this one
    // longer too; the constant serves only when the Werewolf has no timed modifier.
    const ClickModifierTime* moon = ClickModifierTime::of(Kmonster::Werewolf());
    _secondsLength = moon ? moon->secondsActive() : secondsActiveStart;
    KsoundHalloween::play(ksoundHowl);
    _fActive = true;
    // A fresh token for each use. Replacing the old one expires the weak pointer held by an
    // earlier delayed call.
    _run = std::make_shared<int>(0);
    if (const auto& delayed = Dispatcher::hooks().delayedCall)
        delayed(_secondsLength, [this, run = std::weak_ptr<int>(_run)] {
            // The token is tested before the object is touched: it dies with the candy, so a live
            // token also proves that the captured pointer is still good.
            if (run.lock()) end();
        });
    _dtickStart = dtickNow();
    KstoneSpecial::trigger();
}

void KstoneHalloweenFullMoon::end() {
    // Makes a repeated end harmless: the power-down sound plays once for each moon.
    if (!_fActive) return;
    _fActive = false;
    _run.reset();
    KsoundHalloween::play(ksoundPowerDown);
}

bool KstoneHalloweenFullMoon::fCanTrigger() const {
    const ClickModifierTime* moon = ClickModifierTime::of(Kmonster::Werewolf());
    // One full moon at a time, whether forced or the Werewolf's own. Without the timed modifier
    // the clock's hour decides instead.
    return !_fActive && !(moon ? moon->fActive() : fFullMoonNatural(dtickNow()));
}

double KstoneHalloweenFullMoon::getDtickLeft() const {
    // The length is in seconds and the clock in milliseconds. For a 60-second moon, 15 seconds
    // after the start: 60,000 - 15,000 = 45,000 left.
    return _fActive ? _secondsLength * 1000.0 - (dtickNow() - _dtickStart) : 0;
}

bool KstoneHalloweenFullMoon::fFullMoonNatural(double dtickNow) {
    // The remainder is the time since the hour began. At 7,230,000 ms it is 30,000, under 60,000,
    // so the moon is full; at 7,270,000 it is 70,000 and the moon is over.
    return std::fmod(dtickNow, dtickHour) < secondsActiveStart * 1000.0;
}
